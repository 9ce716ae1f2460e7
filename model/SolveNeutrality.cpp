#include "SolveNeutrality.h"

#include <cmath>

#include "Extended.h"

namespace tessmar {

namespace {

using Ext = long double;

// 1 / 1.602e-19 (the double) as the nearest extended value: J -> eV.
constexpr Ext kJoulesToElectronVolts = 6242197253433208572.5L;

// Every evaluation multiplies out k*T and divides by it; at 0 K the first
// such division is a division by zero of a nonzero energy.
Ext DivideByKT(Ext energy, Ext kT) {
    if (kT == 0) {
        if (energy == 0 || std::isnan(energy)) throw InvalidOpError();
        throw ZeroDivideError();
    }
    return energy / kT;
}

// (2 pi m k T / h^2), m^-2: the factor of the effective density of states,
// with 6.28 (the double) standing for 2 pi.
Ext StatesFactor(const StateRecord &s, double mass) {
    const Ext T = s.Temp;
    return 6.28 * static_cast<Ext>(mass) * s.Boltzmann * T /
           (static_cast<Ext>(s.Planck) * s.Planck);
}

// sqrt(X) * X: the root takes X rounded to a double.
Ext ThreeHalvesPower(Ext x, Ext multiplier) {
    return std::sqrt(static_cast<Ext>(static_cast<double>(x))) * multiplier * x;
}

// Free electrons, m^-3: Nc = 2 * ValleyCount * X^(3/2), times exp(-(Ec - EF)/kT).
Ext ElectronsAt(const StateRecord &s, double ef) {
    const Ext kT = static_cast<Ext>(s.Boltzmann) * s.Temp;
    const Ext X = StatesFactor(s, s.MassE);
    const Ext arg = DivideByKT((static_cast<Ext>(s.Ec) - ef) * -1, kT);
    return ThreeHalvesPower(X, 2 * static_cast<Ext>(s.ValleyCount)) * std::exp(arg);
}

// Free holes, m^-3: Nv = 2 * Y^(3/2), times exp(-(EF - Ev)/kT).
Ext HolesAt(const StateRecord &s, double ef) {
    const Ext kT = static_cast<Ext>(s.Boltzmann) * s.Temp;
    const Ext Y = StatesFactor(s, s.MassH);
    const Ext arg = DivideByKT((static_cast<Ext>(ef) - s.Ev) * -1, kT);
    return ThreeHalvesPower(Y, 2) * std::exp(arg);
}

// Ionised acceptors, m^-3: Na / (4 exp((Ea - EF)/kT) + 1), degeneracy 4.
Ext IonisedAcceptors(const StateRecord &s, double eaJ, double naM, double ef) {
    const Ext kT = static_cast<Ext>(s.Boltzmann) * s.Temp;
    const Ext e = std::exp(DivideByKT(static_cast<Ext>(eaJ) - ef, kT));
    return 1 / (e * 4 + 1) * naM;
}

// Ionised donors, m^-3: Nd / (2 exp((EF - Ec + Ed)/kT) + 1), degeneracy 2.
Ext IonisedDonors(const StateRecord &s, double edJ, double ndM, double ef) {
    const Ext kT = static_cast<Ext>(s.Boltzmann) * s.Temp;
    const Ext e = std::exp(DivideByKT(static_cast<Ext>(ef) - s.Ec + edJ, kT));
    return 1 / (e * 2 + 1) * ndM;
}

} // namespace

void SolveNeutrality(StateRecord &s) {
    const Ext T = s.Temp;
    // Varshni law: Eg(T) = Eg0 - alpha T^2 / (T + beta), J.
    s.Ec = StoreDouble(s.Eg0 - s.EgAlpha * T * T / (T + s.EgBeta));

    s.EFHigh = s.Ec;
    s.EFLow = s.Ev;
    s.IterCount = 1;
    while (s.IterCount <= 100) {
        s.EF = StoreDouble((static_cast<Ext>(s.EFHigh) + s.EFLow) * 0.5L);
        // Negative charge: electrons and ionised acceptors; positive: holes
        // and ionised donors. Evaluated in this order, so that at 0 K the
        // electrons' term is the one that divides by zero. The partial sums
        // stay in extended precision.
        const Ext n = ElectronsAt(s, s.EF);
        const Ext acceptors1 = IonisedAcceptors(s, s.Ea1J, s.Na1M, s.EF);
        const Ext acceptors2 = IonisedAcceptors(s, s.Ea2J, s.Na2M, s.EF);
        const Ext negative = n + acceptors1 + acceptors2;
        const Ext p = HolesAt(s, s.EF);
        const Ext donors1 = IonisedDonors(s, s.Ed1J, s.Nd1M, s.EF);
        const Ext donors2 = IonisedDonors(s, s.Ed2J, s.Nd2M, s.EF);
        const Ext positive = p + donors1 + donors2;
        if (!(negative >= positive)) s.EFLow = s.EF;
        if (negative > positive) s.EFHigh = s.EF;
        const double imbalance = StoreDouble(positive - negative);
        if (std::fabs(imbalance) <= 1e8 || std::isnan(imbalance)) break;
        s.IterCount = s.IterCount + 1;
    }

    s.ElectronDensity = StoreDouble(ElectronsAt(s, s.EF));
    s.ElectronDensity = StoreDouble(static_cast<Ext>(s.ElectronDensity) * 1e-6);
    s.HoleDensity = StoreDouble(HolesAt(s, s.EF));
    s.HoleDensity = StoreDouble(static_cast<Ext>(s.HoleDensity) * 1e-6);
    s.EFeV = StoreDouble(s.EF * kJoulesToElectronVolts);
}

} // namespace tessmar
