// What a point of a sweep holds beyond EF, n and p: the ionised fraction
// and energy of every level, the intrinsic crystal and the band edges.
//
// At temperature T and Fermi level EF (J above Ev = 0):
//   ionised fraction   Nd+/Nd or Na-/Na, 0..1 (occupancy law in Level.h)
//   level energy       donor Ec(T) - Ed, acceptor Ev + Ea             J
//   Ec(T) = Eg(T)      (Material.h), Ev = 0                           J
//   n_i(T), E_i(T)     the undoped crystal of the same material and
//                      statistics (IntrinsicAt in AccurateSolver.h); under
//                      Boltzmann statistics n p = n_i^2 at every EF. 0 where
//                      n_i lies below extended precision (IntrinsicOrZero).
// Energies in eV are the energies in J over the material's J per eV.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "AccurateSolver.h"
#include "ChargeBalance.h"
#include "Model.h"

namespace tessmar::physics {

struct LevelDetail {
    long double ionised; // Nd+/Nd or Na-/Na, 0..1
    long double neutral; // 1 - ionised, computed apart so that 1e-40 survives
    long double energyJ; // the level's energy above Ev
    long double energyEv;
};

struct PointDetails {
    BandConditions band; // T, kT, Ec, Ev, Nc, Nv
    long double fermiJ;  // EF above Ev
    long double fermiEv;
    long double electronsCm3;
    long double holesCm3;
    long double conductionEv;        // Ec(T)
    long double valenceEv;           // Ev = 0
    IntrinsicCarriers intrinsic;     // n_i(T), E_i(T)
    std::vector<LevelDetail> levels; // in the order of model.levels
};

// The levels with a density (indices into model.levels), donors first, then
// acceptors, each kind in the order held: the order in which the regimes,
// the extended CSV and the ionisation chart list them.
std::vector<std::size_t> LevelsWithDensity(const Model &model);

// IntrinsicAt at the band conditions; where n_i lies below the range of
// extended precision (below about 1 K for the classic crystal, where
// Eg/2kT passes 6,800) n_i = 0 and E_i = Eg/2 + (kT/2) ln(Nv/Nc), the
// level of a crystal that far from degeneracy.
IntrinsicCarriers IntrinsicOrZero(const Model &model, const BandConditions &band);

// The details at a given Fermi level (for a point whose EF another solver
// found, e.g. the classic bisection). Throws what ConditionsAt, ChargesAt
// and IntrinsicAt throw.
PointDetails DetailsAt(const Model &model, long double temperatureK, long double fermiJ);

// The details at the neutral Fermi level of the accurate solver, started
// from `startFermiJ` where given. Throws what SolveAccurate throws.
PointDetails SolvedDetailsAt(const Model &model, long double temperatureK,
                             std::optional<long double> startFermiJ = std::nullopt);

} // namespace tessmar::physics
