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

// Whole decades worked out through logarithms may come out a hair over.
constexpr double kDecadeSlack = 1e-9;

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

bool Drawable(QPointF point, bool logarithmic) {
    if (!std::isfinite(point.y())) return false;
    return !logarithmic || point.y() > 0;
}

QList<QPointF> DrawablePoints(const QList<QPointF> &points, bool logarithmic) {
    QList<QPointF> drawn;
    drawn.reserve(points.size());
    for (const QPointF &p : points)
        if (Drawable(p, logarithmic)) drawn.append(p);
    return drawn;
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
    const double min = std::pow(10.0, low);
    const double max = std::pow(10.0, high);
    return {min, max, LogLabelBase(min, max)};
}

double LogLabelBase(double min, double max) {
    const double decades = std::log10(max) - std::log10(min);
    int step = kDecadeSteps[std::size(kDecadeSteps) - 1];
    for (int candidate : kDecadeSteps) {
        if (decades <= candidate * kMaxLogLabels + kDecadeSlack) {
            step = candidate;
            break;
        }
    }
    return std::pow(10.0, step);
}

QPointF PlotPosition(QPointF value, const tessmar::AxisScale &x, const tessmar::AxisScale &y,
                     const QRectF &plot) {
    return {plot.left() + tessmar::FractionOf(x, value.x()) * plot.width(),
            plot.bottom() - tessmar::FractionOf(y, value.y()) * plot.height()};
}

std::optional<qsizetype> NearestPoint(const QList<QPointF> &points, const tessmar::AxisScale &x,
                                      const tessmar::AxisScale &y, const QRectF &plot,
                                      QPointF pointer) {
    const tessmar::AxisFractions fx(x), fy(y);
    const auto column = [&](qsizetype i) { return plot.left() + fx(points[i].x()) * plot.width(); };
    // Half a pixel of slack, so that a point on the edge that rounding puts
    // a hair outside still counts.
    const QRectF inside = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    std::optional<qsizetype> nearest;
    double best = 0;
    const auto consider = [&](qsizetype i, double column) {
        const double row = plot.bottom() - fy(points[i].y()) * plot.height();
        // Written so that NaN (no place on a log axis) counts as outside.
        if (!(column >= inside.left() && column <= inside.right() && row >= inside.top() &&
              row <= inside.bottom()))
            return;
        const double dx = column - pointer.x();
        const double dy = row - pointer.y();
        const double distance = dx * dx + dy * dy;
        if (!nearest || distance < best) {
            nearest = i;
            best = distance;
        }
    };
    // The points lie in ascending columns: start at the pointer's column and
    // go outwards, each way only while the column alone is not farther off
    // than the nearest point found.
    qsizetype first = 0, last = points.size();
    while (first < last) {
        const qsizetype middle = first + (last - first) / 2;
        if (!(column(middle) >= pointer.x()))
            first = middle + 1;
        else
            last = middle;
    }
    const auto farther = [&](double column) {
        const double dx = column - pointer.x();
        return nearest && dx * dx > best;
    };
    for (qsizetype i = first; i < points.size(); ++i) {
        const double c = column(i);
        if (farther(c)) break;
        consider(i, c);
    }
    for (qsizetype i = first - 1; i >= 0; --i) {
        const double c = column(i);
        if (farther(c)) break;
        consider(i, c);
    }
    return nearest;
}

} // namespace tessmar::ui
