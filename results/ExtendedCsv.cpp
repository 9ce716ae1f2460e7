#include "ExtendedCsv.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CsvExport.h"
#include "Extended.h"
#include "NumberText.h"
#include "SeriesDetails.h"
#include "Transport.h"

namespace tessmar {

namespace {

// A value below the double range keeps its true exponent: 3.2e-1458.
std::string Value(long double value) {
    if (value != 0 && std::fabs(value) < DBL_MIN) return FormatExtended(value);
    return FormatRoundTrip(StoreDouble(value));
}

std::string ExtendedHeader(const physics::Model &model, const std::vector<std::size_t> &shown) {
    std::string out = ",ni_cm3,Ei_eV,Ec_eV";
    for (const std::size_t i : shown)
        out += std::string(",") +
               (model.levels[i].kind == physics::LevelKind::Donor ? "donor" : "acceptor") +
               std::to_string(physics::NumberInKind(model.levels, i)) + "_ionised";
    return out;
}

void AppendExtended(std::string &out, const physics::PointDetails &details,
                    const std::vector<std::size_t> &shown) {
    out += ',' + Value(details.intrinsic.densityCm3) + ',' + Value(details.intrinsic.levelEv) +
           ',' + Value(details.conductionEv);
    for (const std::size_t i : shown)
        out += ',' + Value(details.levels[i].ionised);
}

void AppendTransport(std::string &out, const physics::Model &model,
                     const physics::PointDetails &details) {
    const physics::TransportValues t = TransportOfDetails(model, details);
    for (const long double value :
         {t.electronMobilityCm2, t.holeMobilityCm2, t.conductivitySPerCm, t.resistivityOhmCm,
          t.hallCoefficientCm3PerC, t.hallDensityCm3, t.hallMobilityCm2})
        out += ',' + Value(value);
}

} // namespace

std::string FormatExtendedCsv(const ResultSeries &results, const ParameterSet &parameters,
                              const ModelSettings &settings) {
    return FormatDetailedCsv(results, parameters, settings, {.extended = true});
}

std::string FormatDetailedCsv(const ResultSeries &results, const ParameterSet &parameters,
                              const ModelSettings &settings, CsvColumns columns) {
    const physics::Model model = EngineModel(parameters, settings);
    if (columns.transport) physics::TransportOf(model.material);
    const std::vector<std::size_t> shown = physics::LevelsWithDensity(model);

    std::string out = kCsvHeader;
    if (columns.extended) out += ExtendedHeader(model, shown);
    if (columns.transport) out += std::string(",") + kTransportCsvHeader;
    out += '\n';

    // One point at a time: the details of a long sweep are not all held at once.
    for (const ResultPoint &point : results) {
        const physics::PointDetails details = DetailsOfPoint(model, settings, point);
        AppendCsvRow(out, point);
        if (columns.extended) AppendExtended(out, details, shown);
        if (columns.transport) AppendTransport(out, model, details);
        out += '\n';
    }
    return out;
}

std::optional<CsvColumns> CsvColumnsOf(const std::string &text) {
    CsvColumns columns;
    if (text.empty() || text == "plain") return columns;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string group = text.substr(start, end - start);
        bool &flag = group == "extended" ? columns.extended : columns.transport;
        if ((group != "extended" && group != "transport") || flag) return std::nullopt;
        flag = true;
        start = end + 1;
    }
    return columns;
}

} // namespace tessmar
