// The charge balance of a model at one temperature and one Fermi level.
//
// Positive charge P = p + sum Nd+, negative charge N = n + sum Na-, all in
// cm^-3 (formulas in Model.h and Level.h). The crystal is neutral where
// P = N; AccurateSolver.h finds that Fermi level.
#pragma once

#include <vector>

#include "Model.h"

namespace tessmar::physics {

namespace detail {
class ChargeTerms;
}

// What depends on the temperature alone.
struct BandConditions {
    long double temperatureK;
    long double kTJ;                 // k T, J
    long double conductionJ;         // Ec = Eg(T), J above Ev
    long double valenceJ;            // Ev = 0
    long double conductionStatesCm3; // Nc(T)
    long double valenceStatesCm3;    // Nv(T)
};

// Throws ModelError for a temperature that is not a finite number above
// 0 K, GapClosedError where Eg(T) <= 0, ModelError for an unsound material.
BandConditions ConditionsAt(const Material &material, long double temperatureK);

// The energy of a level above Ev at the band conditions: Ec(T) - depth for
// a donor, Ev + depth for an acceptor, J.
long double LevelEnergyJ(const Level &level, const Material &material, const BandConditions &band);

// The state of one level, each part computed directly so that a fraction
// of 1e-40 is not lost against 1: ionised + neutral = 1.
struct LevelOccupancy {
    long double ionised; // Nd+/Nd or Na-/Na, 0..1
    long double neutral; // 1 - ionised
};

struct ChargeDensities {
    long double electronsCm3;
    long double holesCm3;
    long double positiveCm3;            // P = p + sum Nd+
    long double negativeCm3;            // N = n + sum Na-
    std::vector<LevelOccupancy> levels; // in the order of model.levels
};

// Densities and occupancies at Fermi level fermiJ (J above Ev). Throws
// ModelError for a level with a negative or non-finite density or depth, or
// a degeneracy that is not positive.
ChargeDensities ChargesAt(const Model &model, const BandConditions &band, long double fermiJ);

// The same, with the levels of `model` checked and tabled once at the band
// conditions (ChargeTerms.h), for a search that tries many Fermi levels at
// one temperature. Throws nothing of its own.
ChargeDensities ChargesAt(const Model &model, detail::ChargeTerms &terms, long double fermiJ);

} // namespace tessmar::physics
