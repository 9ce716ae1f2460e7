// What a chart does with the points it is given: it keeps them in ascending
// order of X, draws only those its axes can show, and scales its axes to them.
#pragma once

#include <QList>
#include <QPointF>
#include <optional>

namespace tessmar::ui {

// Inserts the point after every held point whose X is not greater than its
// own, so that X stays ascending and points of equal X keep their order.
// A point at a non-finite X has no place on the axis and is not held.
void InsertByX(QList<QPointF> &points, QPointF point);

// The points a line can draw: a finite Y, and on a logarithmic axis a
// positive one. A single value at or below zero would make Qt Charts drop
// the whole line from a logarithmic axis.
QList<QPointF> DrawablePoints(const QList<QPointF> &points, bool logarithmic);

struct AxisRange {
    double min;
    double max;
};

// Smallest and largest X (or Y) of the points; nothing for no points.
std::optional<AxisRange> XRange(const QList<QPointF> &points);
std::optional<AxisRange> YRange(const QList<QPointF> &points);

// A range that a linear axis can show: a single value is widened by one
// unit each way.
AxisRange LinearAxisRange(AxisRange data);

// A logarithmic axis over the whole decades around the data, labelled at
// every power of `base` within them. Wide ranges (a hole density that falls
// by hundreds of decades towards 0 K) use a base of several decades so that
// the labels do not pile up on each other.
struct LogAxisRange {
    double min;
    double max;
    double base;
};
LogAxisRange LogAxisRangeFor(AxisRange positiveData);

} // namespace tessmar::ui
