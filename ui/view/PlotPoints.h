// What a chart does with the points it is given: it keeps them in ascending
// order of X, draws only those its axes can show, and scales its axes to them.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <optional>

#include "AxisScale.h"

namespace tessmar::ui {

// Inserts the point after every held point whose X is not greater than its
// own, so that X stays ascending and points of equal X keep their order.
// A point at a non-finite X has no place on the axis and is not held.
void InsertByX(QList<QPointF> &points, QPointF point);

// Whether a line can draw the point: a finite Y, and on a logarithmic axis
// a positive one. A single value at or below zero would make Qt Charts drop
// the whole line from a logarithmic axis.
bool Drawable(QPointF point, bool logarithmic);

// The points a line can draw, in their order.
QList<QPointF> DrawablePoints(const QList<QPointF> &points, bool logarithmic);

struct AxisRange {
    double min;
    double max;
};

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

// The base for a logarithmic axis from min to max (both positive): 10, or
// several decades where the range is too wide for a label at every decade.
double LogLabelBase(double min, double max);

// The point nearest to `pointer` in pixels, among those inside `plot`: a
// place on the axes x and y maps linearly (on a logarithmic axis through the
// logarithm) onto the plot rectangle, y upwards. The points must be in
// ascending order of X, as a chart holds them: the search then looks only
// at those whose X is near enough. Nothing when no point lies inside.
std::optional<qsizetype> NearestPoint(const QList<QPointF> &points, const tessmar::AxisScale &x,
                                      const tessmar::AxisScale &y, const QRectF &plot,
                                      QPointF pointer);

// Where a value pair lies in the plot rectangle, in the same pixels.
QPointF PlotPosition(QPointF value, const tessmar::AxisScale &x, const tessmar::AxisScale &y,
                     const QRectF &plot);

} // namespace tessmar::ui
