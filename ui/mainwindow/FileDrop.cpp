#include "FileDrop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tessmar::ui {

FileDrop::FileDrop(QWidget *window, Open open) : QObject(window), open_(std::move(open)) {
    window->setAcceptDrops(true);
    window->installEventFilter(this);
    for (QWidget *child : window->findChildren<QWidget *>())
        if (child->acceptDrops()) child->installEventFilter(this);
}

std::optional<std::string> FileDrop::ResultFileIn(const QMimeData *data) {
    if (!data || !data->hasUrls()) return std::nullopt;
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const QString path = url.toLocalFile();
        if (path.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
            return QFile::encodeName(path).toStdString();
    }
    return std::nullopt;
}

bool FileDrop::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!ResultFileIn(drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const auto path = ResultFileIn(drop->mimeData());
        if (!path) return false;
        drop->acceptProposedAction();
        QMetaObject::invokeMethod(
            this, [this, p = *path] { open_(p); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tessmar::ui
