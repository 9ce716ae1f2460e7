// The visible stretch of one chart axis, linear or logarithmic, and the ways
// the user can change it: zooming into a part of it, zooming in or out
// around a point, and shifting it. A place on the axis is a fraction: 0 at
// the minimum, 1 at the maximum, measured on the logarithm when the axis is
// logarithmic, so that the same drag or wheel step does the same on both.
#pragma once

#include <optional>

namespace tessmar {

struct AxisScale {
    double min;
    double max;
    bool logarithmic;

    bool operator==(const AxisScale &) const = default;
};

// Where the value lies; NaN for a value that a logarithmic axis cannot show.
double FractionOf(const AxisScale &axis, double value);

// FractionOf for many values on one axis, with the ends worked out once.
class AxisFractions {
  public:
    explicit AxisFractions(const AxisScale &axis);
    double operator()(double value) const;

  private:
    bool logarithmic_;
    double low_, span_;
};

// The value at a fraction of the axis.
double ValueAt(const AxisScale &axis, double fraction);

// The part of the axis between two fractions, taken in either order.
std::optional<AxisScale> Between(const AxisScale &axis, double from, double to);

// The span times `factor`, the value at the fraction `anchor` staying where it is.
std::optional<AxisScale> ZoomedAround(const AxisScale &axis, double anchor, double factor);

// Moved by `shift` times the span, towards larger values when positive.
std::optional<AxisScale> Shifted(const AxisScale &axis, double shift);

// Each of these gives nothing when the result is no range a chart can show:
// not finite, empty, on a logarithmic axis not positive, or so narrow that
// neighbouring doubles cannot tell its ends apart any more.

} // namespace tessmar
