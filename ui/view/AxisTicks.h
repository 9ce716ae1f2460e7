// Round steps between the ticks of a linear axis, for ranges that the user
// chose by zooming or panning and that therefore begin and end anywhere.
#pragma once

namespace tessmar::ui {

// About this many intervals between ticks fit along an axis of the chart.
inline constexpr int kTickIntervals = 5;

// The step between ticks: 1, 2 or 5 times a power of ten, the smallest such
// that `span` holds no more than `intervals` of them. Nothing sensible for a
// span that is not positive and finite: then 1.
double RoundTickStep(double span, int intervals = kTickIntervals);

// Digits after the point that every multiple of such a step needs.
int TickDecimals(double step);

} // namespace tessmar::ui
