#include "SeriesDetails.h"

namespace tessmar {

physics::PointDetails DetailsOfPoint(const physics::Model &model, const ModelSettings &settings,
                                     const ResultPoint &point) {
    const long double fermiJ = point.EF * model.material.electronVoltJ;
    return settings.solver == SolverKind::Accurate
               ? physics::SolvedDetailsAt(model, point.T, fermiJ)
               : physics::DetailsAt(model, point.T, fermiJ);
}

std::vector<physics::PointDetails> SeriesDetails(const ResultSeries &results,
                                                 const ParameterSet &parameters,
                                                 const ModelSettings &settings) {
    const physics::Model model = EngineModel(parameters, settings);
    std::vector<physics::PointDetails> details;
    details.reserve(results.size());
    for (const ResultPoint &point : results)
        details.push_back(DetailsOfPoint(model, settings, point));
    return details;
}

physics::TransportValues TransportOfDetails(const physics::Model &model,
                                            const physics::PointDetails &details) {
    std::vector<physics::LevelOccupancy> occupancies;
    occupancies.reserve(details.levels.size());
    for (const physics::LevelDetail &level : details.levels)
        occupancies.push_back({level.ionised, level.neutral});
    return physics::TransportFrom(model, details.band, details.fermiJ,
                                  {details.electronsCm3, details.holesCm3, occupancies});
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
