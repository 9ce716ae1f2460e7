#include "InputBlocker.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

namespace tessmar::ui {

namespace {

bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

InputBlocker::InputBlocker(QWidget *blocked, std::function<void()> escape)
    : blocked_(blocked), escape_(std::move(escape)) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker() {
    if (auto *app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputBlocker::Blocks(QObject *receiver) const {
    if (!blocked_) return false;
    if (auto *widget = qobject_cast<QWidget *>(receiver)) return widget->window() == blocked_;
    // A shortcut goes to its action: blocked when the action is the window's.
    if (auto *action = qobject_cast<QAction *>(receiver)) {
        for (QObject *owner = action->parent(); owner; owner = owner->parent())
            if (owner == blocked_) return true;
    }
    // The window's own QWindow receives the keys before the widgets do.
    return blocked_->windowHandle() &&
           receiver == static_cast<QObject *>(blocked_->windowHandle());
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Asking twice (the press passes the window and then its widgets)
        // does no harm.
        if (escape_) escape_();
        return true;
    }
    if (IsInput(event->type()) && Blocks(watched)) return true;
    return false;
}

} // namespace tessmar::ui
