// How the neutral Fermi level and the free-carrier densities move when one
// level's depth or density changes, at a fixed temperature: the implicit
// derivative of the charge balance.
//
// With u = EF / kT and the balance F(u, theta) = P - N = 0 (ChargeBalance.h),
//   du/dtheta = -(dF/dtheta) / (dF/du),
//   dF/du = -D,  D = n s_n + p s_p + sum over levels N f (1 - f)       cm^-3
// where f is a level's ionised fraction and s_n = d ln n / d eta_n,
// s_p = d ln p / d eta_p: 1 under Boltzmann statistics, F_-1/2 / F_1/2 of
// the band's eta under Fermi-Dirac statistics. D > 0: F falls with EF.
// For a level of density N, ionised fraction f, depth E (meV):
//   dF/d ln N = +N f (donor), -N f (acceptor)
//   dF/dE     = -N f (1 - f) c / kT (donor), +N f (1 - f) c / kT (acceptor)
// with c the J per meV of the material (a deeper donor gives fewer
// electrons, a deeper acceptor fewer negative charges). For a level with
// the additions of Level.h (b = b(N), E = E(N), g = g(T), occ = the
// neutral fraction of its localised dopants, f = 1 - b occ):
//   D takes N b occ (1 - occ) for the level instead of N f (1 - f);
//   dF/dE0    = -+N b occ (1 - occ) (c / kT) dE/dE0,   dE/dE0 = E / E0;
//   dF/d ln N = +-[N f - N occ db/d ln N - N b occ (1 - occ) (c / kT) dE/d ln N]
//     with db/d ln N = -d b (1 - b), dE/d ln N = -c' E y / (1 + y),
//     y = (N / N_ref)^c', the density moving its own depth and fraction;
// upper signs for a donor. Then
//   d ln n / dtheta = s_n du/dtheta,  d ln p / dtheta = -s_p du/dtheta.
#pragma once

#include <vector>

#include "AccurateSolver.h"
#include "Model.h"

namespace tessmar::physics {

struct FermiSensitivity {
    // du/dtheta for each level, in the order of model.levels; 0 for a level
    // of density 0 (it holds no charge).
    std::vector<long double> perDepthMeV;   // du/dE, 1/meV
    std::vector<long double> perLogDensity; // du/d ln N
    long double electronsLogSlope;          // d ln n / du = s_n
    long double holesLogSlope;              // d ln p / du = -s_p
};

// d ln n / d eta_n (or d ln p / d eta_p) at the band's eta: 1 under
// Boltzmann statistics, F_-1/2(eta) / F_1/2(eta) under Fermi-Dirac
// statistics (1 where exp(eta) lies below extended precision).
long double BandLogSlope(Statistics statistics, long double eta);

// At the neutral point `solution` of `model` (SolveAccurate).
FermiSensitivity SensitivityAt(const Model &model, const Solution &solution);

} // namespace tessmar::physics
