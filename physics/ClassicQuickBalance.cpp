#include "ClassicQuickBalance.h"

#include <cmath>

namespace tessmar {

namespace {

constexpr double kUnit = 0x1p-53; // rounding of one double operation, relative

// Below this a double result of an exponential may have lost its relative
// precision (subnormal, or 0 where extended still holds a value), and a
// prefactor times it counts as an error of the prefactor times this.
constexpr double kTiny = 1e-290;

// Sides above this might leave the range of a double in P - N.
constexpr double kLargest = 1e300;

// A relative error of an exponent beyond this is not used: the bound
// e^d - 1 <= 1.01 d used below holds for d up to here.
constexpr double kLargestExponentError = 1e-3;

// The bounds are taken this much larger, for the rounding in working them out.
constexpr double kBoundMargin = 1.01;

} // namespace

ClassicQuickBalance::ClassicQuickBalance(const ClassicCrystal &crystal, double ec, long double kT,
                                         long double nc, long double nv)
    : crystal_(crystal), ec_(ec), kT_(static_cast<double>(kT)), nc_(static_cast<double>(nc)),
      nv_(static_cast<double>(nv)) {
    // Only a positive, normal kT: at or below 0 K and for values out of range
    // the extended search alone raises what it raises.
    gapSize_ = std::fmax(std::fabs(crystal.Ev), std::fabs(ec_));
    // Nowhere in the gap can a side exceed its prefactor plus its levels'
    // densities: where that stays within the doubles, no level skipped can
    // be one where the extended P - N would overflow when stored.
    const ClassicCrystal &c = crystal;
    // Only in an open gap (Ec above Ev): the argument runs over the levels between them.
    boundedInGap_ =
        crystal.Ev <= ec_ && nc_ + c.Na1M + c.Na2M <= kLargest && nv_ + c.Nd1M + c.Nd2M <= kLargest;
    usable_ = std::isnormal(kT_) && kT_ > 0 && std::isfinite(nc_) && std::isfinite(nv_) &&
              std::isfinite(ec_);
}

// The bound on |exp(x) in doubles - exp(x) in extended| relative to the
// value, for x = E / kT formed from doubles of sizes summing to `energySize`:
// the exponent in doubles is off by at most 4 units times energySize / kT
// (up to two roundings of the energy, one of the quotient, kT rounded to a
// double, and extended's own roundings), counted as 6; exp adds at most 2
// units, the prefactor's rounding to a double and the product 2 more.
double ClassicQuickBalance::ExponentError(double energySize) const {
    const double exponent = 6 * kUnit * (energySize / kT_);
    if (!(exponent <= kLargestExponentError)) return HUGE_VAL;
    return 1.01 * exponent + 4 * kUnit;
}

// prefactor * exp(energy / kT): free electrons or holes.
ClassicQuickBalance::Bounded ClassicQuickBalance::Carriers(double prefactor, double energy,
                                                           double energySize) const {
    const double value = prefactor * std::exp(energy / kT_);
    return {value, value * ExponentError(energySize) + 4 * kTiny * prefactor};
}

// density / (degeneracy exp(energy / kT) + 1): an ionised level.
// With f = 1 / (g e + 1), df / f = -(g e / (g e + 1)) de / e, so the
// relative error of e enters scaled by g e / (g e + 1) <= 1; the
// reciprocal, sum and products add 4 units.
ClassicQuickBalance::Bounded ClassicQuickBalance::Ionised(double density, double degeneracy,
                                                          double energy, double energySize) const {
    if (density == 0) return {0, 0}; // exactly as the extended search: nothing
    const double e = std::exp(energy / kT_);
    if (!std::isfinite(e)) return {0, HUGE_VAL};
    const double ge = degeneracy * e;
    const double value = 1 / (ge + 1) * density;
    const double eError = e * ExponentError(energySize) + 4 * kTiny;
    const double relative = degeneracy * eError / (ge + 1) + 4 * kUnit;
    return {value, value * relative + kTiny * density};
}

std::optional<ClassicQuickBalance::Sides> ClassicQuickBalance::SidesAt(double ef,
                                                                       double efSize) const {
    if (!usable_) return std::nullopt;
    const ClassicCrystal &c = crystal_;
    const double ecSize = std::fabs(ec_);
    const Bounded n = Carriers(nc_, -(ec_ - ef), ecSize + efSize);
    const Bounded a1 = Ionised(c.Na1M, 4, c.Ea1J - ef, std::fabs(c.Ea1J) + efSize);
    const Bounded a2 = Ionised(c.Na2M, 4, c.Ea2J - ef, std::fabs(c.Ea2J) + efSize);
    const Bounded p = Carriers(nv_, -(ef - c.Ev), efSize + std::fabs(c.Ev));
    const Bounded d1 = Ionised(c.Nd1M, 2, ef - ec_ + c.Ed1J, efSize + ecSize + std::fabs(c.Ed1J));
    const Bounded d2 = Ionised(c.Nd2M, 2, ef - ec_ + c.Ed2J, efSize + ecSize + std::fabs(c.Ed2J));

    const double negative = n.value + a1.value + a2.value;
    const double positive = p.value + d1.value + d2.value;
    if (!(negative <= kLargest && positive <= kLargest)) return std::nullopt;
    // Each side's two sums round twice in doubles (and in extended).
    const double bound = kBoundMargin * (n.error + a1.error + a2.error + p.error + d1.error +
                                         d2.error + 3 * kUnit * (negative + positive));
    return Sides{negative, positive, bound};
}

std::optional<BalanceSides> ClassicQuickBalance::At(double ef) const {
    const std::optional<Sides> sides = SidesAt(ef, std::fabs(ef));
    if (!sides) return std::nullopt;
    const double margin = std::fabs(sides->positive - sides->negative) * (1 - 2 * kUnit);
    // Decided: the sign of P - N, and |P - N| well beyond the tolerance.
    if (!(margin > sides->bound && margin - sides->bound > 2 * kImbalanceTolerance))
        return std::nullopt;
    return BalanceSides{sides->negative, sides->positive};
}

std::optional<BalanceSides> ClassicQuickBalance::DecidedFrom(double ef) const {
    if (!(ef >= crystal_.Ev && ef <= ec_)) return std::nullopt;
    const std::optional<Sides> sides = SidesAt(ef, gapSize_);
    if (!sides) return std::nullopt;
    const double margin = std::fabs(sides->positive - sides->negative) * (1 - 2 * kUnit);
    if (!(margin - kBeyondFactor * sides->bound > 2 * kImbalanceTolerance)) return std::nullopt;
    return BalanceSides{sides->negative, sides->positive};
}

// P - N = p + Nd+ - n - Na-, each term differentiated in EF:
// dn/dEF = n / kT, dp/dEF = -p / kT, and for a level of degeneracy g with
// e = exp(+-(EF - E_level)/kT), d/dEF N / (g e + 1) = -+N g e / (g e + 1)^2 / kT.
ClassicQuickBalance::Slope ClassicQuickBalance::SlopeAt(double ef) const {
    const ClassicCrystal &c = crystal_;
    const double n = nc_ * std::exp(-(ec_ - ef) / kT_);
    const double p = nv_ * std::exp(-(ef - c.Ev) / kT_);
    Slope s{p - n, -(p + n)};
    const auto level = [&](double density, double degeneracy, double energy, double sign) {
        if (density == 0) return;
        const double ge = degeneracy * std::exp(energy / kT_);
        s.value += sign * density / (ge + 1);
        s.derivative -= density * ge / ((ge + 1) * (ge + 1));
    };
    level(c.Nd1M, 2, ef - ec_ + c.Ed1J, 1);
    level(c.Nd2M, 2, ef - ec_ + c.Ed2J, 1);
    level(c.Na1M, 4, c.Ea1J - ef, -1);
    level(c.Na2M, 4, c.Ea2J - ef, -1);
    s.derivative /= kT_;
    return s;
}

ClassicQuickBalance::DecidedBeyond ClassicQuickBalance::AroundRootNear(double guess) const {
    DecidedBeyond decided;
    if (!usable_ || !boundedInGap_ || !std::isfinite(guess)) return decided;
    double root = std::fmin(std::fmax(guess, crystal_.Ev), ec_);
    double slope = 0; // |d(P - N)/dEF| at the last step, near enough the root's
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const Slope s = SlopeAt(root);
        const double move = -s.value / s.derivative;
        if (!std::isfinite(move)) return decided;
        slope = std::fabs(s.derivative);
        root = std::fmin(std::fmax(root + move, crystal_.Ev), ec_);
        if (std::fabs(move) < kNewtonSettled * kT_) break;
    }
    const std::optional<Sides> sides = SidesAt(root, gapSize_);
    if (!sides || !(slope > 0)) return decided;
    const double needed = kBeyondFactor * sides->bound + 2 * kImbalanceTolerance +
                          std::fabs(sides->positive - sides->negative);
    const double distance = kTrialDistanceFactor * needed / slope;
    if (!std::isfinite(distance)) return decided;
    if (const auto below = DecidedFrom(root - distance);
        below && below->positive > below->negative) {
        decided.below = root - distance;
        decided.belowSides = *below;
    }
    if (const auto above = DecidedFrom(root + distance);
        above && above->negative > above->positive) {
        decided.above = root + distance;
        decided.aboveSides = *above;
    }
    return decided;
}

} // namespace tessmar
