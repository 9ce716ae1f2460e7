#include "PlotPoints.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace tessmar::ui {

namespace {

// About this many labels fit on the left axis of a chart 409 pixels high.
constexpr int kMaxLogLabels = 12;

// Decade exponents that pow(10, e) gives as positive finite doubles (the
// lowest ones as denormals).
constexpr int kLowestDecade = -323;
constexpr int kHighestDecade = DBL_MAX_10_EXP;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int CeilDiv(int a, int b) { return -FloorDiv(-a, b); }

template <class Coordinate>
std::optional<AxisRange> RangeOf(const QList<QPointF> &points, Coordinate coordinate) {
    if (points.isEmpty()) return std::nullopt;
    AxisRange range{coordinate(points.front()), coordinate(points.front())};
    for (const QPointF &p : points) {
        range.min = std::min(range.min, coordinate(p));
        range.max = std::max(range.max, coordinate(p));
    }
    return range;
}

} // namespace

void InsertByX(QList<QPointF> &points, QPointF point) {
    if (!std::isfinite(point.x())) return;
    // A sweep adds every point at the right-hand end: no search needed.
    if (points.isEmpty() || !(point.x() < points.back().x())) {
        points.append(point);
        return;
    }
    const auto at = std::upper_bound(points.begin(), points.end(), point,
                                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
    points.insert(at, point);
}

QList<QPointF> DrawablePoints(const QList<QPointF> &points, bool logarithmic) {
    QList<QPointF> drawn;
    drawn.reserve(points.size());
    for (const QPointF &p : points) {
        if (!std::isfinite(p.y())) continue;
        if (logarithmic && !(p.y() > 0)) continue;
        drawn.append(p);
    }
    return drawn;
}

std::optional<AxisRange> XRange(const QList<QPointF> &points) {
    return RangeOf(points, [](QPointF p) { return p.x(); });
}

std::optional<AxisRange> YRange(const QList<QPointF> &points) {
    return RangeOf(points, [](QPointF p) { return p.y(); });
}

AxisRange LinearAxisRange(AxisRange data) {
    if (data.min < data.max) return data;
    return {data.min - 1, data.max + 1};
}

LogAxisRange LogAxisRangeFor(AxisRange data) {
    int low = static_cast<int>(std::floor(std::log10(data.min)));
    int high = static_cast<int>(std::ceil(std::log10(data.max)));
    low = std::clamp(low, kLowestDecade, kHighestDecade - 1);
    high = std::clamp(high, low + 1, kHighestDecade);
    const int step = std::max(1, CeilDiv(high - low, kMaxLogLabels));
    // Ends on a multiple of the step where the doubles reach that far.
    low = std::max(FloorDiv(low, step) * step, kLowestDecade);
    high = std::min(CeilDiv(high, step) * step, kHighestDecade);
    return {std::pow(10.0, low), std::pow(10.0, high), std::pow(10.0, step)};
}

} // namespace tessmar::ui
