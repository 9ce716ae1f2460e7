#include "ChargeBalance.h"

#include <cmath>

#include "ChargeTerms.h"
#include "PhysicsErrors.h"

namespace tessmar::physics {

GapClosedError::GapClosedError(const std::string &material, long double temperatureK,
                               long double gapEv)
    : ModelError("the band gap of material '" + ShownInMessage(material) + "' is closed at " +
                 ShownNumber(temperatureK) + " K (Eg = " + ShownNumber(gapEv) +
                 " eV): there is no Fermi level to find there"),
      temperatureK_(temperatureK), gapEv_(gapEv) {}

BandConditions ConditionsAt(const Material &material, long double temperatureK) {
    if (!(std::isfinite(temperatureK) && temperatureK > 0))
        throw ModelError("the temperature must be above 0 K, not " + ShownNumber(temperatureK) +
                         " K");
    if (auto problem = MaterialProblem(material)) throw ModelError(*problem);
    const long double gap = BandGapJ(material, temperatureK);
    if (!(gap > 0)) throw GapClosedError(material.name, temperatureK, gap / material.electronVoltJ);
    const EffectiveDensities states = EffectiveDensitiesAt(material, temperatureK);
    return {temperatureK,     material.boltzmannJPerK * temperatureK, gap, 0, states.conductionCm3,
            states.valenceCm3};
}

long double LevelEnergyJ(const Level &level, const Material &material, const BandConditions &band) {
    const long double depthJ = DepthJ(level, material);
    return level.kind == LevelKind::Donor ? band.conductionJ - depthJ : band.valenceJ + depthJ;
}

ChargeDensities ChargesAt(const Model &model, const BandConditions &band, long double fermiJ) {
    detail::ChargeTerms terms(model, band);
    return ChargesAt(model, terms, fermiJ);
}

ChargeDensities ChargesAt(const Model &model, detail::ChargeTerms &terms, long double fermiJ) {
    terms.CentreAt(fermiJ);
    ChargeDensities d;
    d.electronsCm3 = terms.Electrons(0, 1).value;
    d.holesCm3 = terms.Holes(0, 1).value;
    d.levels = terms.Occupancies(1);
    d.positiveCm3 = d.holesCm3;
    d.negativeCm3 = d.electronsCm3;
    for (std::size_t i = 0; i < model.levels.size(); ++i) {
        const long double ionised = model.levels[i].densityCm3 * d.levels[i].ionised;
        if (model.levels[i].kind == LevelKind::Donor)
            d.positiveCm3 += ionised;
        else
            d.negativeCm3 += ionised;
    }
    return d;
}

} // namespace tessmar::physics
