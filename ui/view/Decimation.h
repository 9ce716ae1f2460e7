// A long series drawn with no more points than the plot has pixel columns
// to show them. Within each column of pixels the first, the lowest, the
// highest and the last point (in order of X) are kept: a line through them
// covers the same pixels as the line through every point, since inside one
// column the full line only runs up and down between its extremes. The full
// series stays with the chart for the readout, saving and export; only the
// line drawn is thinned.
#pragma once

#include <QList>
#include <QPointF>

#include "PlotPoints.h"

namespace tessmar::ui {

// Up to this many points per pixel column are drawn as they are; only a
// longer series is thinned, so short sweeps reach the line unchanged.
inline constexpr int kPointsPerColumn = 4;

// The horizontal stretch the line is drawn over and the pixel columns it has.
struct DrawingWindow {
    double xMin;
    double xMax;
    int columns;
};

// The points of `points` (X ascending) that the line is to go through. When
// no more than kPointsPerColumn x columns of them can be drawn, every
// drawable point; otherwise the extremes of each column inside the window,
// and the nearest drawable point beyond each edge so that the line runs on
// to the edge of the plot.
QList<QPointF> PointsToDraw(const QList<QPointF> &points, bool logarithmic,
                            const DrawingWindow &window);

// The same choice as indices into `points`, ascending: for what is computed
// only at the points a line draws (the guides, the transport pages).
QList<qsizetype> IndicesToDraw(const QList<QPointF> &points, bool logarithmic,
                               const DrawingWindow &window);

} // namespace tessmar::ui
