#include "PointDetails.h"

#include <cmath>

#include "PhysicsErrors.h"

namespace tessmar::physics {

namespace {

PointDetails Details(const Model &model, const BandConditions &band, long double fermiJ,
                     long double electronsCm3, long double holesCm3,
                     const std::vector<LevelOccupancy> &occupancies) {
    const long double eV = model.material.electronVoltJ;
    PointDetails details{band,
                         fermiJ,
                         fermiJ / eV,
                         electronsCm3,
                         holesCm3,
                         band.conductionJ / eV,
                         band.valenceJ / eV,
                         IntrinsicOrZero(model, band),
                         {}};
    details.levels.reserve(model.levels.size());
    for (std::size_t i = 0; i < model.levels.size(); ++i) {
        const long double energyJ = LevelEnergyJ(model.levels[i], model.material, band);
        details.levels.push_back(
            {occupancies[i].ionised, occupancies[i].neutral, energyJ, energyJ / eV});
    }
    return details;
}

} // namespace

IntrinsicCarriers IntrinsicOrZero(const Model &model, const BandConditions &band) {
    try {
        return IntrinsicAt(model.material, model.statistics, band.temperatureK);
    } catch (const ModelError &) {
        // The band conditions hold, so what failed is the range of the
        // densities: n_i below about 1e-4951 cm^-3.
        const long double levelJ = IntrinsicGuessJ(band);
        return {0, levelJ, levelJ / model.material.electronVoltJ};
    }
}

std::vector<std::size_t> LevelsWithDensity(const Model &model) {
    std::vector<std::size_t> shown;
    for (const LevelKind kind : {LevelKind::Donor, LevelKind::Acceptor})
        for (std::size_t i = 0; i < model.levels.size(); ++i)
            if (model.levels[i].kind == kind && model.levels[i].densityCm3 != 0) shown.push_back(i);
    return shown;
}

PointDetails DetailsAt(const Model &model, long double temperatureK, long double fermiJ) {
    const BandConditions band = ConditionsAt(model.material, temperatureK);
    const ChargeDensities charges = ChargesAt(model, band, fermiJ);
    return Details(model, band, fermiJ, charges.electronsCm3, charges.holesCm3, charges.levels);
}

PointDetails SolvedDetailsAt(const Model &model, long double temperatureK,
                             std::optional<long double> startFermiJ) {
    const Solution solution = SolveAccurate(model, temperatureK, startFermiJ);
    return Details(model, solution.band, solution.fermiJ, solution.electronsCm3, solution.holesCm3,
                   solution.levels);
}

} // namespace tessmar::physics
