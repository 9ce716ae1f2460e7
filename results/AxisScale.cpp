#include "AxisScale.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tessmar {

namespace {

// Below this relative width the axis labels would all read alike and the
// rounding of the ends would show as jitter: zooming stops there.
constexpr double kNarrowestRelativeSpan = 1e-9;

// The coordinate in which the axis is uniform: the value, or its logarithm.
double Uniform(const AxisScale &axis, double value) {
    if (!axis.logarithmic) return value;
    return value > 0 ? std::log10(value) : NAN;
}

double FromUniform(const AxisScale &axis, double u) {
    return axis.logarithmic ? std::pow(10.0, u) : u;
}

std::optional<AxisScale> Usable(const AxisScale &axis, double lowU, double highU) {
    const AxisScale result{FromUniform(axis, lowU), FromUniform(axis, highU), axis.logarithmic};
    if (!std::isfinite(result.min) || !std::isfinite(result.max)) return std::nullopt;
    if (!(result.min < result.max)) return std::nullopt;
    if (axis.logarithmic && !(result.min >= DBL_MIN)) return std::nullopt;
    const double magnitude = std::max(std::fabs(result.min), std::fabs(result.max));
    if (!(result.max - result.min > kNarrowestRelativeSpan * magnitude)) return std::nullopt;
    return result;
}

} // namespace

double FractionOf(const AxisScale &axis, double value) {
    return AxisFractions(axis)(value);
}

AxisFractions::AxisFractions(const AxisScale &axis)
    : logarithmic_(axis.logarithmic), low_(Uniform(axis, axis.min)),
      span_(Uniform(axis, axis.max) - low_) {}

double AxisFractions::operator()(double value) const {
    const double u = logarithmic_ ? (value > 0 ? std::log10(value) : NAN) : value;
    return (u - low_) / span_;
}

double ValueAt(const AxisScale &axis, double fraction) {
    const double low = Uniform(axis, axis.min);
    const double high = Uniform(axis, axis.max);
    return FromUniform(axis, low + fraction * (high - low));
}

std::optional<AxisScale> Between(const AxisScale &axis, double from, double to) {
    const double low = Uniform(axis, axis.min);
    const double span = Uniform(axis, axis.max) - low;
    const double a = low + std::min(from, to) * span;
    const double b = low + std::max(from, to) * span;
    return Usable(axis, a, b);
}

std::optional<AxisScale> ZoomedAround(const AxisScale &axis, double anchor, double factor) {
    if (!(factor > 0)) return std::nullopt;
    const double low = Uniform(axis, axis.min);
    const double high = Uniform(axis, axis.max);
    const double pivot = low + anchor * (high - low);
    return Usable(axis, pivot - (pivot - low) * factor, pivot + (high - pivot) * factor);
}

std::optional<AxisScale> Shifted(const AxisScale &axis, double shift) {
    const double low = Uniform(axis, axis.min);
    const double high = Uniform(axis, axis.max);
    const double by = shift * (high - low);
    return Usable(axis, low + by, high + by);
}

} // namespace tessmar
