// Measured points drawn as markers: a file of tens of thousands of points
// would give Qt Charts as many marker items to build and paint, seconds of
// a frozen window for what the eye cannot tell apart. A marker is several
// pixels wide, so of the markers that fall into one square cell of the
// plot only the first is drawn: the others lie under it. The points
// themselves stay with the chart.
#pragma once

#include <QList>
#include <QPointF>
#include <QSize>

#include "AxisScale.h"

namespace tessmar::ui {

// Up to this many markers are drawn as they are, however close.
inline constexpr qsizetype kMarkersDrawnWhole = 2000;
// The side of a cell, in pixels: under half of the 7-pixel marker, so that
// the markers drawn still cover every pixel the full set covers but a
// sliver.
inline constexpr double kMarkerCellPixels = 3;

// The points (drawable on the axes) to draw as markers on a plot of
// `pixels` showing `x` by `y`: all of them when there are no more than
// kMarkersDrawnWhole; otherwise the first of each cell, in their order,
// and none outside the ranges shown.
QList<QPointF> MarkersToDraw(const QList<QPointF> &points, const tessmar::AxisScale &x,
                             const tessmar::AxisScale &y, QSize pixels);

} // namespace tessmar::ui
