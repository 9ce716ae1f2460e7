#include "ClassicSearch.h"

#include <cmath>

#include "BandEdgeBisection.h"
#include "ClassicConstants.h"
#include "ClassicQuickBalance.h"
#include "Extended.h"

namespace tessmar {

namespace {

using Ext = long double;

// What depends on the temperature alone, worked out once per call with the
// very operations that each evaluation of the charge balance would repeat,
// so the results keep every bit.
struct AtTemperature {
    Ext kT; // J

    // Effective densities of states without the Boltzmann factor, m^-3:
    // Nc = sqrt(X) * 2 * ValleyCount * X and Nv = sqrt(Y) * 2 * Y, with
    // X = 2 pi m_e k T / h^2 (6.28, the double, standing for 2 pi) and the
    // root taking X rounded to a double.
    Ext Nc, Nv;

    AtTemperature(const ClassicCrystal &s, double temp) {
        const Ext T = temp;
        kT = static_cast<Ext>(s.Boltzmann) * T;
        const Ext hh = static_cast<Ext>(s.Planck) * s.Planck;
        const Ext X = 6.28 * static_cast<Ext>(s.MassE) * s.Boltzmann * T / hh;
        const Ext Y = 6.28 * static_cast<Ext>(s.MassH) * s.Boltzmann * T / hh;
        Nc = std::sqrt(static_cast<Ext>(static_cast<double>(X))) *
             (2 * static_cast<Ext>(s.ValleyCount)) * X;
        Nv = std::sqrt(static_cast<Ext>(static_cast<double>(Y))) * 2 * Y;
    }

    // Every Boltzmann factor divides an energy by kT; at 0 K the first such
    // division is a division by zero of a nonzero energy.
    Ext Over(Ext energy) const {
        if (kT == 0) {
            if (energy == 0 || std::isnan(energy)) throw InvalidOpError();
            throw ZeroDivideError();
        }
        return energy / kT;
    }
};

// Free electrons, m^-3: Nc exp(-(Ec - EF)/kT).
Ext ElectronsAt(double ec, const AtTemperature &t, double ef) {
    return t.Nc * std::exp(t.Over((static_cast<Ext>(ec) - ef) * -1));
}

// Free holes, m^-3: Nv exp(-(EF - Ev)/kT).
Ext HolesAt(const ClassicCrystal &s, const AtTemperature &t, double ef) {
    return t.Nv * std::exp(t.Over((static_cast<Ext>(ef) - s.Ev) * -1));
}

// Ionised acceptors, m^-3: Na / (4 exp((Ea - EF)/kT) + 1), degeneracy 4.
// An empty level adds exactly nothing: the reciprocal is finite for any
// finite energy, and n + (+-0) is n, so its exponential is not worked out.
Ext IonisedAcceptors(const AtTemperature &t, double eaJ, double naM, double ef) {
    if (naM == 0) return 0;
    const Ext e = std::exp(t.Over(static_cast<Ext>(eaJ) - ef));
    return 1 / (e * 4 + 1) * naM;
}

// Ionised donors, m^-3: Nd / (2 exp((EF - Ec + Ed)/kT) + 1), degeneracy 2.
Ext IonisedDonors(double ec, const AtTemperature &t, double edJ, double ndM, double ef) {
    if (ndM == 0) return 0;
    const Ext e = std::exp(t.Over(static_cast<Ext>(ef) - ec + edJ));
    return 1 / (e * 2 + 1) * ndM;
}

} // namespace

void ClassicSearch(const ClassicCrystal &c, double temp, ClassicSearchState &s,
                   ClassicQuickLook quickLook, std::optional<double> rootGuess) {
    const Ext T = temp;
    // Varshni law: Eg(T) = Eg0 - alpha T^2 / (T + beta), J.
    s.Ec = StoreDouble(c.Eg0 - c.EgAlpha * T * T / (T + c.EgBeta));
    const AtTemperature t(c, temp);

    s.EFHigh = s.Ec;
    s.EFLow = c.Ev;
    // The free-carrier densities at the last midpoint tried, which is the result.
    Ext n = 0;
    Ext p = 0;
    // Negative charge: electrons and ionised acceptors; positive: holes and
    // ionised donors. Evaluated in this order, so that at 0 K the electrons'
    // term is the one that divides by zero. The partial sums stay in
    // extended precision.
    const ClassicQuickBalance quick(c, s.Ec, t.kT, t.Nc, t.Nv);
    const ClassicQuickBalance::DecidedBeyond decided =
        quickLook == ClassicQuickLook::Use && rootGuess ? quick.AroundRootNear(*rootGuess)
                                                        : ClassicQuickBalance::DecidedBeyond{};
    bool carriersFromQuickLook = false; // n and p not formed at the last level tried
    const auto balanceAt = [&](double ef) {
        if (quickLook == ClassicQuickLook::Use) {
            carriersFromQuickLook = true;
            if (ef <= decided.below) return decided.belowSides;
            if (ef >= decided.above) return decided.aboveSides;
            if (const std::optional<BalanceSides> sides = quick.At(ef)) return *sides;
        }
        carriersFromQuickLook = false;
        n = ElectronsAt(s.Ec, t, ef);
        const Ext acceptors1 = IonisedAcceptors(t, c.Ea1J, c.Na1M, ef);
        const Ext acceptors2 = IonisedAcceptors(t, c.Ea2J, c.Na2M, ef);
        const Ext negative = n + acceptors1 + acceptors2;
        p = HolesAt(c, t, ef);
        const Ext donors1 = IonisedDonors(s.Ec, t, c.Ed1J, c.Nd1M, ef);
        const Ext donors2 = IonisedDonors(s.Ec, t, c.Ed2J, c.Nd2M, ef);
        return BalanceSides{negative, p + donors1 + donors2};
    };
    // The classic program compares the imbalance as a stored double.
    const auto storedImbalance = [](Ext imbalance) { return StoreDouble(imbalance); };
    BisectBetweenBandEdges(s, t.kT, kImbalanceTolerance, balanceAt, storedImbalance);
    if (carriersFromQuickLook) { // the search ran out of iterations on a quick look
        n = ElectronsAt(s.Ec, t, s.EF);
        p = HolesAt(c, t, s.EF);
    }

    // Densities at the result, m^-3 stored, then cm^-3 stored. The last
    // evaluation was at this very EF.
    s.ElectronDensity = StoreDouble(n);
    s.ElectronDensity = StoreDouble(static_cast<Ext>(s.ElectronDensity) *
                                    classic::kPerCubicMetreInCubicCentimetres);
    s.HoleDensity = StoreDouble(p);
    s.HoleDensity =
        StoreDouble(static_cast<Ext>(s.HoleDensity) * classic::kPerCubicMetreInCubicCentimetres);
    s.EFeV = StoreDouble(s.EF * classic::kJoulesToElectronVolts);
}

} // namespace tessmar
