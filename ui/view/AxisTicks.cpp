#include "AxisTicks.h"

#include <algorithm>
#include <cmath>

namespace tessmar::ui {

namespace {
constexpr double kMantissas[] = {1, 2, 5, 10};
// A step worked out through logarithms may miss its mantissa by a hair.
constexpr double kStepSlack = 1e-9;
} // namespace

double RoundTickStep(double span, int intervals) {
    if (!(span > 0) || !std::isfinite(span) || intervals < 1) return 1;
    const double raw = span / intervals;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double mantissa : kMantissas)
        if (mantissa * magnitude >= raw * (1 - kStepSlack)) return mantissa * magnitude;
    return 10 * magnitude;
}

int TickDecimals(double step) {
    if (!(step > 0) || !std::isfinite(step)) return 0;
    return std::max(0, static_cast<int>(-std::floor(std::log10(step) + kStepSlack)));
}

} // namespace tessmar::ui
