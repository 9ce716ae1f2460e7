#include "ChartHover.h"

#include "ChartPanel.h"
#include "HoverText.h"
#include "PlotPoints.h"
#include "PointReadout.h"

namespace tessmar::ui {

ChartHover::ChartHover(ChartPanel *panel, const StateRecord &state, Series series, QObject *parent)
    : PointerReadout(panel, parent ? parent : panel), state_(state), series_(series) {}

void ChartHover::Hide() {
    marked_.reset();
    PointerReadout::Hide();
}

void ChartHover::ShowNearest(QPointF pointer) {
    const QRectF plot = panel_->plotRect();
    // The full series, also where the line drawn is thinned.
    const QList<QPointF> &points = panel_->heldPoints();
    const auto x = panel_->horizontalScale();
    const auto y = panel_->verticalScale();
    const QRectF reach = plot.adjusted(-kReach, -kReach, kReach, kReach);
    const auto nearest =
        reach.contains(pointer) ? NearestPoint(points, x, y, plot, pointer) : std::nullopt;
    // Still the point marked: only the box follows the pointer, and the
    // store is not searched again for its row.
    if (nearest && marked_ && points[*nearest] == *marked_) {
        MoveText(pointer);
        return;
    }
    const auto row =
        nearest ? RowDrawnAt(state_.Results, series_, points[*nearest].x(), points[*nearest].y())
                : std::nullopt;
    if (!row) {
        Hide();
        return;
    }
    marked_ = points[*nearest];
    Show(PlotPosition(*marked_, x, y, plot),
         QString::fromStdString(HoverReadout(state_.Results, *row, state_.StepIndex)), pointer);
}

} // namespace tessmar::ui
