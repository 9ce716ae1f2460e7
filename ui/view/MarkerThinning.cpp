#include "MarkerThinning.h"

#include <unordered_set>

namespace tessmar::ui {

QList<QPointF> MarkersToDraw(const QList<QPointF> &points, const tessmar::AxisScale &x,
                             const tessmar::AxisScale &y, QSize pixels) {
    if (points.size() <= kMarkersDrawnWhole) return points;
    // A cell's number: its column times the rows of a column (those the
    // height holds whole and the part-cell at its edge), plus its row.
    const long long rows = static_cast<long long>(pixels.height() / kMarkerCellPixels) + 1;
    std::unordered_set<long long> taken;
    QList<QPointF> drawn;
    for (const QPointF &p : points) {
        const double fx = FractionOf(x, p.x());
        const double fy = FractionOf(y, p.y());
        if (!(fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1)) continue; // not shown, or NaN
        const auto column = static_cast<long long>(fx * pixels.width() / kMarkerCellPixels);
        const auto row = static_cast<long long>(fy * pixels.height() / kMarkerCellPixels);
        if (taken.insert(column * rows + row).second) drawn << p;
    }
    return drawn;
}

} // namespace tessmar::ui
