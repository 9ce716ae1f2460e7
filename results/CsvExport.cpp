#include "CsvExport.h"

#include "NumberText.h"

namespace tessmar {

namespace {

// A density below the double range keeps its true exponent: 3.2e-1458.
std::string Density(double value, long double belowDouble) {
    return belowDouble != 0 ? FormatExtended(belowDouble) : FormatRoundTrip(value);
}

} // namespace

void AppendCsvRow(std::string &out, const ResultPoint &point) {
    out += FormatRoundTrip(point.T) + ',' + FormatRoundTrip(point.EF) + ',' +
           Density(point.n, point.nBelowDouble) + ',' + Density(point.p, point.pBelowDouble);
}

std::string FormatCsv(const ResultSeries &results) {
    std::string out = std::string(kCsvHeader) + '\n';
    for (const ResultPoint &point : results) {
        AppendCsvRow(out, point);
        out += '\n';
    }
    return out;
}

} // namespace tessmar
