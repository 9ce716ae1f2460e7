#include "SeriesDetails.h"

namespace tessmar {

std::vector<physics::PointDetails> SeriesDetails(const ResultSeries &results,
                                                 const ParameterSet &parameters,
                                                 const ModelSettings &settings) {
    const physics::Model model = EngineModel(parameters, settings);
    const long double eV = model.material.electronVoltJ;
    std::vector<physics::PointDetails> details;
    details.reserve(results.size());
    for (const ResultPoint &point : results) {
        const long double fermiJ = point.EF * eV;
        details.push_back(settings.solver == SolverKind::Accurate
                              ? physics::SolvedDetailsAt(model, point.T, fermiJ)
                              : physics::DetailsAt(model, point.T, fermiJ));
    }
    return details;
}

std::vector<physics::CarrierSample> CarrierSamples(const ResultSeries &results) {
    std::vector<physics::CarrierSample> samples;
    samples.reserve(results.size());
    for (const ResultPoint &point : results)
        samples.push_back({point.T, point.nBelowDouble != 0 ? point.nBelowDouble : point.n,
                           point.pBelowDouble != 0 ? point.pBelowDouble : point.p});
    return samples;
}

} // namespace tessmar
