#include "Decimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessmar::ui {

namespace {

// The extremes of one pixel column, as indices into the points.
struct Column {
    qsizetype first = -1, lowest = -1, highest = -1, last = -1;
};

qsizetype CountDrawable(const QList<QPointF> &points, bool logarithmic) {
    return std::count_if(points.begin(), points.end(),
                         [&](QPointF p) { return Drawable(p, logarithmic); });
}

QList<qsizetype> DrawableIndices(const QList<QPointF> &points, bool logarithmic) {
    QList<qsizetype> kept;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (Drawable(points[i], logarithmic)) kept.append(i);
    return kept;
}

} // namespace

QList<QPointF> PointsToDraw(const QList<QPointF> &points, bool logarithmic,
                            const DrawingWindow &window) {
    const int columns = std::max(window.columns, 1);
    const qsizetype budget = static_cast<qsizetype>(kPointsPerColumn) * columns;
    if (points.size() <= budget) return DrawablePoints(points, logarithmic);
    QList<QPointF> drawn;
    for (const qsizetype i : IndicesToDraw(points, logarithmic, window))
        drawn.append(points[i]);
    return drawn;
}

QList<qsizetype> IndicesToDraw(const QList<QPointF> &points, bool logarithmic,
                               const DrawingWindow &window) {
    const int columns = std::max(window.columns, 1);
    const qsizetype budget = static_cast<qsizetype>(kPointsPerColumn) * columns;
    const double span = window.xMax - window.xMin;
    if (points.size() <= budget || CountDrawable(points, logarithmic) <= budget || !(span > 0) ||
        !std::isfinite(span))
        return DrawableIndices(points, logarithmic);
    QList<qsizetype> drawn;

    const auto byX = [](QPointF p, double x) { return p.x() < x; };
    const qsizetype begin =
        std::lower_bound(points.begin(), points.end(), window.xMin, byX) - points.begin();
    const auto pastEnd = [](double x, QPointF p) { return x < p.x(); };
    const qsizetype end =
        std::upper_bound(points.begin(), points.end(), window.xMax, pastEnd) - points.begin();

    std::vector<Column> bins(static_cast<std::size_t>(columns));
    for (qsizetype i = begin; i < end; ++i) {
        const QPointF &p = points[i];
        if (!Drawable(p, logarithmic)) continue;
        const double at = (p.x() - window.xMin) / span * columns;
        Column &c =
            bins[static_cast<std::size_t>(std::clamp(static_cast<int>(at), 0, columns - 1))];
        if (c.first < 0) c.first = c.lowest = c.highest = i;
        if (p.y() < points[c.lowest].y()) c.lowest = i;
        if (p.y() > points[c.highest].y()) c.highest = i;
        c.last = i;
    }

    drawn.reserve(budget + 2);
    for (qsizetype i = begin - 1; i >= 0; --i)
        if (Drawable(points[i], logarithmic)) {
            drawn.append(i);
            break;
        }
    for (const Column &c : bins) {
        if (c.first < 0) continue;
        qsizetype kept[] = {c.first, c.lowest, c.highest, c.last};
        std::sort(std::begin(kept), std::end(kept));
        const qsizetype *unique = std::unique(std::begin(kept), std::end(kept));
        for (const qsizetype *k = kept; k != unique; ++k)
            drawn.append(*k);
    }
    for (qsizetype i = end; i < points.size(); ++i)
        if (Drawable(points[i], logarithmic)) {
            drawn.append(i);
            break;
        }
    return drawn;
}

} // namespace tessmar::ui
