// Where the names of the guides go on a chart: each name takes the first
// of its candidate places that keeps it off the plot's frame, off the names
// placed before it and off the lines given (the curves drawn: the results,
// the guides' curves, comparison curves and measured markers). A name that
// finds no such place is left out: the guide it names is still told by its
// tooltip. Pure geometry, in one coordinate system (the chart's scene), for
// the window and its tests alike.
#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace tessmar::ui {

// Room kept between a name and the frame, another name or a line (pixels).
inline constexpr double kLabelClearance = 2;

struct LabelWish {
    QSizeF size;
    QList<QPointF> candidates; // top-left corners, the preferred first
};

// For each wish in order (earlier wishes come first), the rectangle it
// takes, or nothing. A taken rectangle lies inside `frame` shrunk by the
// clearance, and neither it nor any of the others grown by the clearance
// overlap each other or meet a segment of `lines`.
QList<std::optional<QRectF>> PlaceLabels(const QRectF &frame, const QList<LabelWish> &wishes,
                                         const QList<QPolygonF> &lines);

// Candidate corners for a name of `size` wanted at `corner`: there, then
// shifted up and down by whole name heights (stacked), up to `rows` each
// way, nearest first.
QList<QPointF> StackedCandidates(QPointF corner, QSizeF size, int rows);

} // namespace tessmar::ui
