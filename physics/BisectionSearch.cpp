#include "BisectionSearch.h"

#include <cmath>

#include "ChargeTerms.h"
#include "Extended.h"

namespace tessmar::physics {

BisectionResult BisectionSearch(const Model &model, long double temperatureK) {
    using Ext = long double;
    const BandConditions band = ConditionsAt(model.material, temperatureK);
    // The levels do not change with the Fermi level: checked and tabled once.
    detail::ChargeTerms terms(model, band);
    BisectionResult result;
    ClassicSearchState &s = result.state;
    s.Ec = StoreDouble(band.conductionJ);
    s.EFHigh = s.Ec;
    s.EFLow = StoreDouble(band.valenceJ);
    s.IterCount = 1;
    const double initialLow = s.EFLow;
    const double initialHigh = s.EFHigh;
    ChargeDensities charges{};
    bool precise = false;
    bool equal = false;
    while (s.IterCount <= kMaxIterations) {
        const double midpoint = StoreDouble((static_cast<Ext>(s.EFHigh) + s.EFLow) * 0.5L);
        if (precise && (midpoint == s.EFLow || midpoint == s.EFHigh)) {
            s.EF = midpoint;
            charges = ChargesAt(model, terms, s.EF);
            break;
        }
        s.EF = midpoint;
        charges = ChargesAt(model, terms, s.EF);
        const Ext negative = charges.negativeCm3;
        const Ext positive = charges.positiveCm3;
        if (!(negative >= positive)) s.EFLow = s.EF;
        if (negative > positive) s.EFHigh = s.EF;
        const Ext imbalance = positive - negative;
        if (std::isnan(imbalance)) break;
        equal = positive == negative;
        if (precise) {
            if (equal) break;
        } else if (std::fabs(imbalance) <= kBisectionToleranceCm3) {
            if (equal || static_cast<Ext>(s.EFHigh) - s.EFLow <= kNarrowBracket * band.kTJ) break;
            precise = true;
        }
        s.IterCount = s.IterCount + 1;
    }
    const bool wideAndEqual =
        equal && !(static_cast<Ext>(s.EFHigh) - s.EFLow <= kNarrowBracket * band.kTJ);
    s.undecided = wideAndEqual || s.EFLow == initialLow || s.EFHigh == initialHigh;
    result.electronsCm3 = charges.electronsCm3;
    result.holesCm3 = charges.holesCm3;
    s.ElectronDensity = StoreDouble(charges.electronsCm3);
    s.HoleDensity = StoreDouble(charges.holesCm3);
    s.EFeV = StoreDouble(s.EF / model.material.electronVoltJ);
    return result;
}

} // namespace tessmar::physics
