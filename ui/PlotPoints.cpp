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

// Decades between two labels: round numbers, so that the labels read
// 1E+00, 1E-50, 1E-100 rather than 1E+00, 1E-29, 1E-58.
constexpr int kDecadeSteps[] = {1, 2, 5, 10, 20, 25, 50, 100};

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
    int step = kDecadeSteps[std::size(kDecadeSteps) - 1];
    for (int candidate : kDecadeSteps) {
        if (high - low <= candidate * kMaxLogLabels) {
            step = candidate;
            break;
        }
    }
    return {std::pow(10.0, low), std::pow(10.0, high), std::pow(10.0, step)};
}

} // namespace tessmar::ui
