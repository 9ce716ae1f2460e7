// Keeping a window on the screen. The windows open at fixed places; where
// such a place would put part of a window off the screen (a large scale
// factor on a small screen puts the main window's buttons below its lower
// edge), the window is moved into the screen's available area. A window
// that fits is left where it is.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

// The top left corner for a frame so that it lies within `available`,
// moved as little as it can be; a frame larger than the area goes to the
// area's top left corner, so that its caption and first controls show.
QPoint PositionWithin(const QRect &frame, const QRect &available);

// The frame of a new window whose client area would be `wanted`, with
// `margins` the frame around the client area (caption and borders, as the
// main window has them: a window not yet shown has none to measure): shrunk
// to the available area where it is larger, and placed at `preferred` moved
// as little as it takes to lie within it.
QRect NewWindowFrame(QSize wanted, const QMargins &margins, QPoint preferred,
                     const QRect &available);

// The frame around the client area of a shown window.
QMargins FrameMargins(const QWidget &window);

// Moves a top-level window into the available area of its screen.
void KeepOnScreen(QWidget &window);

} // namespace tessmar::ui
