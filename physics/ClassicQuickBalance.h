// A first look at the classic charge balance in double precision, for the
// bisection steps far from the root, where the sign of P - N is clear long
// before its last bits are.
//
// The classic search compares P and N formed in extended precision. The
// same terms formed in doubles differ from them by a bounded amount: each
// exponent, an energy of doubles divided by kT, is off by at most a few
// units in the last place of a double times (sum of the energies' sizes) / kT,
// which the exponential turns into the same relative error of its result;
// the exponentials, products, quotients and sums add a few units more (a
// double's unit of 2^-53 against extended's 2^-64, both counted). Results
// below 1e-290 of their prefactor, where a double loses its relative
// precision, count as an absolute error of that size. Where P - N in doubles
// exceeds twice this bound and also the imbalance tolerance by a margin,
// every comparison the search makes (N >= P, N > P, |P - N| <= tolerance,
// P == N, P - N not a number) comes out as it would in extended precision;
// elsewhere the search forms the balance in extended precision as before.
//
// Beyond a decided level the sign stays decided. Every term is monotonic in
// EF: n and the ionised acceptors grow with it, p and the ionised donors
// fall. Bounding each extended term by its exact value times (1 +- E), with E
// the largest relative error the bound above allows anywhere in the gap
// (the energies' sizes taken at the larger band edge; it far exceeds
// extended's own error and the roundings of its sums), the extended P - N at
// any level below a point a is at least
//   G(EF) = sum over P's terms t (1 - E) - sum over N's terms t (1 + E),
// which only grows as EF falls, so it is at least G(a); above a point b,
// N - P is at least the mirror image at b. G(a) is in turn at least the
// difference in doubles at a less kBeyondFactor times its error bound taken
// with the gap's sizes (the doubles against extended at a, extended against
// exact, and E times the terms). Where that exceeds twice the tolerance,
// every comparison the search makes at any level beyond a comes out as at a,
// and the search need not look there at all. Where the root lies is guessed
// by Newton's method in doubles from a nearby level (the root at the
// neighbouring temperature of a sweep); the guess only decides where a and b
// are tried, never a result.
#pragma once

#include <cmath>
#include <optional>

#include "BandEdgeBisection.h"
#include "ClassicSearch.h"

namespace tessmar {

// A level decides the levels beyond it where P - N in doubles there exceeds
// this many times its error bound (with the gap's sizes) and twice the
// tolerance: once for the doubles against extended at the level, once for
// extended against exact, once for E times the terms, once to spare.
inline constexpr double kBeyondFactor = 4;

// Newton's method in doubles: at most this many steps, ending when a step
// moves the level by less than kNewtonSettled kT.
inline constexpr int kMaxNewtonSteps = 6;
inline constexpr double kNewtonSettled = 1e-12;

// The levels tried are this many times the distance from the root at which
// P - N would just decide them, on either side.
inline constexpr double kTrialDistanceFactor = 4;

class ClassicQuickBalance {
  public:
    // `ec` the stored conduction-band edge (J), `kT` (J) and the effective
    // densities of states `nc`, `nv` (m^-3) as the extended search has them.
    ClassicQuickBalance(const ClassicCrystal &crystal, double ec, long double kT, long double nc,
                        long double nv);

    // The sides (m^-3) in doubles where their difference decides the step as
    // the extended sides would; nothing otherwise.
    std::optional<BalanceSides> At(double ef) const;

    // Levels (J) at and beyond which the balance is decided, and the sides
    // that stand for every level there: P > N at and below `below`, N > P at
    // and above `above`; an open side is -inf or +inf.
    struct DecidedBeyond {
        double below = -HUGE_VAL;
        BalanceSides belowSides{0, 0};
        double above = HUGE_VAL;
        BalanceSides aboveSides{0, 0};
    };

    // Tries a level a little below and one a little above the root found by
    // Newton's method from `guess` (J); either side stays open where its
    // level is not decided.
    DecidedBeyond AroundRootNear(double guess) const;

  private:
    struct Bounded {
        double value;
        double error; // bound on |value - the extended value|
    };
    struct Sides {
        double negative, positive; // m^-3
        double bound;              // on the error of positive - negative
    };
    // The sides at `ef` with the energies' sizes taken for a level of size
    // `efSize`; nothing where they might leave the double range.
    std::optional<Sides> SidesAt(double ef, double efSize) const;
    // Whether the sides at `ef` decide every level beyond it.
    std::optional<BalanceSides> DecidedFrom(double ef) const;
    // P - N and its derivative in EF (m^-3, m^-3/J) in plain doubles.
    struct Slope {
        double value, derivative;
    };
    Slope SlopeAt(double ef) const;
    double ExponentError(double energySize) const;
    Bounded Carriers(double prefactor, double energy, double energySize) const;
    Bounded Ionised(double density, double degeneracy, double energy, double energySize) const;

    const ClassicCrystal &crystal_;
    double ec_;
    double kT_;
    double nc_, nv_;
    double gapSize_;    // the larger size of the band edges, J
    bool boundedInGap_; // the gap is open and no side can leave the doubles in it
    bool usable_;
};

} // namespace tessmar
