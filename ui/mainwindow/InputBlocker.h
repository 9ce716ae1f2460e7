// While a sweep runs, the main window takes no input: clicks, keys, the
// wheel, shortcuts and drops meant for it are dropped, not kept for later,
// so nothing the user did meanwhile runs once the sweep has ended. Escape,
// wherever it is pressed, asks the sweep to stop. Closing the main window
// still reaches it, and the progress window (with its stop button) and any
// other window of the program stay usable.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class InputBlocker : public QObject {
    Q_OBJECT

  public:
    // Watches the whole application while it lives.
    InputBlocker(QWidget *blocked, std::function<void()> escape);
    ~InputBlocker() override;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool Blocks(QObject *receiver) const;

    QPointer<QWidget> blocked_;
    std::function<void()> escape_;
};

} // namespace tessmar::ui
