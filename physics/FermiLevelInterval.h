// The neutral Fermi level across one short temperature interval, solved at a
// few temperatures and interpolated between them, so that the occupancy of
// any number of levels can be followed through the interval at the cost of
// a handful of solves in all, not a handful per level.
//
// Method: the interval [T0, T1] is solved at its ends (given) and split in
// halves: at the middle of every piece the accurate solver's EF is compared
// with the interpolation of the points solved so far (Lagrange through the
// four nearest, fewer while fewer are solved), the new points are kept, and
// the halving goes on until every middle lay within
// kFermiInterpolationTolerance kT of its interpolation or the pieces are
// kRegimeResolutionK wide. EF(T) is analytic between the roots, so the
// error of the final table, a halving finer than the one checked, is some
// 16 times smaller still; 1e-9 kT in EF moves a level's ionised fraction by
// at most 2.5e-10, far below what shifts a crossing by 0.001 K.
#pragma once

#include <vector>

#include "AccurateSolver.h"
#include "Model.h"

namespace tessmar::physics {

inline constexpr long double kFermiInterpolationTolerance = 1e-9L; // in kT

class FermiLevelInterval {
  public:
    // `low` and `high` are the solutions at the ends, low below high.
    // Throws what SolveAccurate throws.
    FermiLevelInterval(const Model &model, const Solution &low, const Solution &high,
                       long double resolutionK);

    // EF at a temperature within the interval, J above Ev.
    long double FermiJ(long double temperatureK) const;

    // The solves the table took beyond its ends.
    int Solves() const { return solves_; }

  private:
    long double Interpolated(long double temperatureK) const;

    std::vector<long double> temperatures_; // rising, evenly spaced
    std::vector<long double> fermiJ_;
    int solves_ = 0;
};

} // namespace tessmar::physics
