// The points of a guide curve that are drawn.
#pragma once

#include <QList>

namespace tessmar::ui {

// A guide curve is drawn through at most about kGuideVertices of its
// points (a path through every point of a fine sweep would cost more than it
// shows): these indices of a curve of `count` points, evenly spaced, the
// first and the last always among them so that the guide runs over the
// whole range of the data.
inline constexpr qsizetype kGuideVertices = 600;
QList<qsizetype> GuideVertexIndices(qsizetype count);

} // namespace tessmar::ui
