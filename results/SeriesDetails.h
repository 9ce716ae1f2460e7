// The engine's details (PointDetails.h) of every point of a held sweep: for
// the extended CSV and the window's guides and ionisation chart; and the
// carrier densities of the points as the Arrhenius analysis takes them.
#pragma once

#include <vector>

#include "Arrhenius.h"
#include "ModelSettings.h"
#include "ParameterSet.h"
#include "PointDetails.h"
#include "ResultSeries.h"
#include "Transport.h"

namespace tessmar {

// One entry per point, in the order of `results`, over the engine's model of
// the parameters and settings (EngineModel). The accurate solver's points are
// solved again at T, started from the stored EF (the same root to 2^-64 kT),
// so that nothing is lost to EF held in eV as a double; those of the classic
// searches are taken at the stored EF. Throws what the engine throws at a
// point.
std::vector<physics::PointDetails> SeriesDetails(const ResultSeries &results,
                                                 const ParameterSet &parameters,
                                                 const ModelSettings &settings);

// The details of one point over `model`, the engine's model of the
// parameters and `settings`, in the same way.
physics::PointDetails DetailsOfPoint(const physics::Model &model, const ModelSettings &settings,
                                     const ResultPoint &point);

// The transport values (Transport.h) of a point from its details: the
// densities and occupancies the solver found there. Throws
// NoTransportDataError for a material without transport constants.
physics::TransportValues TransportOfDetails(const physics::Model &model,
                                            const physics::PointDetails &details);

// (T, n, p) of every point, n and p to the precision the solver reached
// where they lie below the range of a double.
std::vector<physics::CarrierSample> CarrierSamples(const ResultSeries &results);

} // namespace tessmar
