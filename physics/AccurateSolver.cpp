#include "AccurateSolver.h"

#include <cmath>
#include <limits>

#include "ChargeTerms.h"
#include "PhysicsErrors.h"

namespace tessmar::physics {

namespace {

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

// Beyond this distance from the centre (in kT) the constants are worked out
// afresh around the new point, so that no product of a constant and z
// overflows on the way.
constexpr long double kRecentreDistance = 16;

// The first step to take when Newton's gives none (an infinite or undefined
// slope: the densities on one side out of range) and the bracket is still
// open on that side, in kT. Each further such step is twice the last, so
// that a start thousands of kT off is left in a few evaluations.
constexpr long double kFirstBlindStep = 64;

// Below this |u| (about 1e-6) exp(u) is its Taylor polynomial to u^4.
constexpr long double kSmallExponent = 0x1p-20L;

// Below this |P/N - 1| (about 1.5e-5) ln(P/N) is its series to the 5th power.
constexpr long double kSmallRatio = 0x1p-16L;

long double Exp(long double u) {
    if (std::fabs(u) > kSmallExponent) return std::exp(u);
    return 1 + u * (1 + u / 2 * (1 + u / 3 * (1 + u / 4)));
}

// ln(P / N), without a logarithm near the root.
long double LogRatio(long double positive, long double negative) {
    if (!(positive > 0 && negative > 0)) {
        if (positive > 0 && negative == 0) return kInfinity;
        if (positive == 0 && negative > 0) return -kInfinity;
        return std::numeric_limits<long double>::quiet_NaN();
    }
    const long double d = (positive - negative) / negative;
    if (std::fabs(d) <= kSmallRatio)
        return d * (1 - d * (0.5L - d * (1.0L / 3 - d * (0.25L - d * 0.2L))));
    const long double ratio = positive / negative;
    if (std::isfinite(ratio) && ratio > 0) return std::log(ratio);
    return std::log(positive) - std::log(negative);
}

Solution Finish(const Model &model, const BandConditions &band, const detail::ChargeTerms &terms,
                long double u, long double z, int evaluations) {
    Solution s;
    s.band = band;
    s.fermiJ = terms.FermiJ(u);
    s.fermiEv = s.fermiJ / model.material.electronVoltJ;
    s.electronsCm3 = terms.Electrons(u, z).value;
    s.holesCm3 = terms.Holes(u, z).value;
    s.levels = terms.Occupancies(z);
    s.evaluations = evaluations;
    return s;
}

} // namespace

Solution SolveAccurate(const Model &model, long double temperatureK,
                       std::optional<long double> startFermiJ) {
    const BandConditions band = ConditionsAt(model.material, temperatureK);
    detail::ChargeTerms terms(model, band);
    const long double finalStep =
        model.statistics == Statistics::Boltzmann ? kBoltzmannFinalStep : kFermiDiracFinalStep;

    terms.CentreAt(startFermiJ && std::isfinite(*startFermiJ) ? *startFermiJ
                                                              : IntrinsicGuessJ(band));
    long double u = 0;           // EF = centre + u kT
    long double z = 1;           // exp(u)
    long double lo = -kInfinity; // f > 0 there: EF is higher
    long double hi = kInfinity;  // f < 0 there: EF is lower
    long double blindStep = kFirstBlindStep;
    for (int evaluation = 1; evaluation <= kMaxBalanceEvaluations; ++evaluation) {
        const detail::BalanceSums s = terms.Sums(u, z);
        const long double f = LogRatio(s.positive, s.negative);
        if (std::isnan(f))
            throw ModelError("at " + ShownNumber(temperatureK) +
                             " K the charge densities lie beyond the range of extended "
                             "precision: no Fermi level can be found");
        if (f == 0) return Finish(model, band, terms, u, z, evaluation);
        if (f > 0)
            lo = u;
        else
            hi = u;

        const long double slope = s.positiveSlope / s.positive - s.negativeSlope / s.negative;
        const long double step = -f / slope;
        if (std::fabs(step) <= finalStep)
            return Finish(model, band, terms, u + step, z * Exp(step), evaluation);

        long double next = u + step;
        if (!(next > lo && next < hi)) { // also a step that is not a number
            if (std::isfinite(lo) && std::isfinite(hi)) {
                next = lo + (hi - lo) / 2;
                // A bracket as narrow as the spacing of extended numbers
                // near EF: no evaluation can decide more.
                const long double resolution =
                    4 * std::numeric_limits<long double>::epsilon() *
                    (std::fabs(terms.FermiJ(next)) / band.kTJ + std::fabs(next) + 1);
                if (hi - lo <= resolution)
                    return Finish(model, band, terms, next, Exp(next), evaluation);
            } else {
                next = u + (f > 0 ? blindStep : -blindStep);
                blindStep *= 2;
            }
        }
        if (std::fabs(next) > kRecentreDistance) {
            terms.CentreAt(terms.FermiJ(next));
            lo -= next;
            hi -= next;
            u = 0;
            z = 1;
        } else {
            u = next;
            z = Exp(u);
        }
    }
    throw ModelError("no neutral Fermi level found at " + ShownNumber(temperatureK) + " K in " +
                     std::to_string(kMaxBalanceEvaluations) + " evaluations");
}

long double ExtrapolatedStartJ(const Solution &older, const Solution &newer,
                               long double temperatureK) {
    const long double dT = newer.band.temperatureK - older.band.temperatureK;
    if (dT == 0) return newer.fermiJ;
    return newer.fermiJ +
           (newer.fermiJ - older.fermiJ) / dT * (temperatureK - newer.band.temperatureK);
}

IntrinsicCarriers IntrinsicAt(const Material &material, Statistics statistics,
                              long double temperatureK) {
    const Model undoped{material, statistics, {}};
    const Solution s = SolveAccurate(undoped, temperatureK);
    return {s.electronsCm3, s.fermiJ, s.fermiEv};
}

long double IntrinsicGuessJ(const BandConditions &band) {
    return (band.conductionJ + band.valenceJ) / 2 +
           band.kTJ / 2 * std::log(band.valenceStatesCm3 / band.conductionStatesCm3);
}

} // namespace tessmar::physics
