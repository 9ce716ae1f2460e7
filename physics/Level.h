// An impurity level: a donor below the conduction-band edge or an acceptor
// above the valence-band edge, with its density and degeneracy factor.
//
// Occupancy at Fermi level EF and temperature T, for both statistics:
//   ionised donors     Nd+ = Nd / (1 + g_d exp((EF - Ec + Ed) / kT))
//   ionised acceptors  Na- = Na / (1 + g_a exp((Ea - EF) / kT))
// with Ed the donor's depth below Ec and Ea the acceptor's height above Ev.
//
// A model holds any number of levels. Within each kind they are numbered
// from 1 in the order they are held: the classic program's fields are donors
// 1 and 2 and acceptors 1 and 2, further levels are 3, 4, ... of their kind.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace tessmar::physics {

struct Material;

enum class LevelKind { Donor, Acceptor };

struct Level {
    LevelKind kind = LevelKind::Donor;
    long double depthMeV = 0;   // donor: below Ec; acceptor: above Ev
    long double densityCm3 = 0; // 0 takes the level out of the balance
    // g; unset means the material's default (2 for donors, 4 for acceptors
    // in every built-in material).
    std::optional<long double> degeneracy;
};

// The degeneracy factor in force: the level's own, or the material's default.
long double DegeneracyOf(const Level &level, const Material &material);

// The depth in J: depthMeV x (J per eV of the material) x 0.001, extended.
long double DepthJ(const Level &level, const Material &material);

// The first thing wrong with a level, in words that name the value but not
// the level (the caller says which: an option, a line of a file, a fit
// parameter); nothing when it is sound. One rule for the command line, the
// lines of a result file, the start of a fit and the engine:
//   the depth finite, and with `coldestK` given from 0 up to the band gap
//   at that temperature (the widest gap of a sweep whose gap narrows as it
//   warms): a level below its own band edge or across the gap is no level
//   of this material;
//   the density from 0 to the largest double, the degeneracy (its own or
//   the material's) above 0 and at most the largest double: the values are
//   read in extended precision but stored, written and solved for as
//   doubles would hold them, and 1e999 would be infinite there.
// The engine passes no temperature: the classic program's own fields may
// lie anywhere, as they always could.
std::optional<std::string> LevelProblem(const Level &level, const Material &material,
                                        std::optional<long double> coldestK);

// Number of levels[index] within its kind, from 1.
int NumberInKind(std::span<const Level> levels, std::size_t index);

} // namespace tessmar::physics
