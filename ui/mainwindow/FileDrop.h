// Dropping a ".dat" file on the main window: the window and every control
// that takes drops of its own (the edit boxes would take the path as text)
// accept it, and the file is opened once the drop has finished, so that
// the questions and messages of the load do not appear while the other
// program still waits for the drop to end.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QMimeData;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class FileDrop : public QObject {
    Q_OBJECT

  public:
    using Open = std::function<void(const std::string &path)>;

    // Watches the window and its controls; owned by the window.
    FileDrop(QWidget *window, Open open);

    // The first local file among the dropped ones whose name ends in ".dat"
    // (in any case), as a path for the file layer.
    static std::optional<std::string> ResultFileIn(const QMimeData *data);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    Open open_;
};

} // namespace tessmar::ui
