#include "ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tessmar::ui {

QPoint PositionWithin(const QRect &frame, const QRect &available) {
    const auto fit = [](int at, int size, int low, int extent) {
        return std::max(low, std::min(at, low + extent - size));
    };
    return {fit(frame.left(), frame.width(), available.left(), available.width()),
            fit(frame.top(), frame.height(), available.top(), available.height())};
}

QRect NewWindowFrame(QSize wanted, const QMargins &margins, QPoint preferred,
                     const QRect &available) {
    const QSize frame(
        std::min(wanted.width() + margins.left() + margins.right(), available.width()),
        std::min(wanted.height() + margins.top() + margins.bottom(), available.height()));
    const QRect placed(preferred, frame);
    return QRect(PositionWithin(placed, available), frame);
}

QMargins FrameMargins(const QWidget &window) {
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void KeepOnScreen(QWidget &window) {
    const QRect frame = window.frameGeometry();
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window.screen();
    if (!screen) return;
    const QPoint at = PositionWithin(frame, screen->availableGeometry());
    if (at != frame.topLeft()) window.move(window.pos() + (at - frame.topLeft()));
}

} // namespace tessmar::ui
