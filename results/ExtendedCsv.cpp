#include "ExtendedCsv.h"

#include <cfloat>
#include <cmath>

#include "CsvExport.h"
#include "Extended.h"
#include "NumberText.h"
#include "SeriesDetails.h"

namespace tessmar {

namespace {

// A value below the double range keeps its true exponent: 3.2e-1458.
std::string Value(long double value) {
    if (value != 0 && std::fabs(value) < DBL_MIN) return FormatExtended(value);
    return FormatRoundTrip(StoreDouble(value));
}

} // namespace

std::string FormatExtendedCsv(const ResultSeries &results, const ParameterSet &parameters,
                              const ModelSettings &settings) {
    const physics::Model model = EngineModel(parameters, settings);
    const std::vector<std::size_t> shown = physics::LevelsWithDensity(model);

    std::string out = kCsvHeader;
    out += ",ni_cm3,Ei_eV,Ec_eV";
    for (const std::size_t i : shown)
        out += std::string(",") +
               (model.levels[i].kind == physics::LevelKind::Donor ? "donor" : "acceptor") +
               std::to_string(physics::NumberInKind(model.levels, i)) + "_ionised";
    out += '\n';

    // One point at a time: the details of a long sweep are not all held at once.
    for (const ResultPoint &point : results) {
        const physics::PointDetails details = DetailsOfPoint(model, settings, point);
        AppendCsvRow(out, point);
        out += ',' + Value(details.intrinsic.densityCm3) + ',' + Value(details.intrinsic.levelEv) +
               ',' + Value(details.conductionEv);
        for (const std::size_t i : shown)
            out += ',' + Value(details.levels[i].ionised);
        out += '\n';
    }
    return out;
}

} // namespace tessmar
