#include "Forms.h"

#include <QEvent>
#include <QGuiApplication>

namespace tessmar::ui {

namespace {

// Closing the main window ends the program, whatever other windows are
// still shown. Qt's own ending, on the last window closed, would wait for the
// About box to be closed too, and its quit() asks every window to close,
// which the progress window refuses.
class EndWithMainWindow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::unique_ptr<FormSet> CreateForms() {
    auto forms = std::make_unique<FormSet>();
    forms->main = std::make_unique<TForm1>();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    forms->main->installEventFilter(new EndWithMainWindow(forms->main.get()));
    forms->progress = std::make_unique<TForm2>();
    forms->about = std::make_unique<TAboutBox>();
    forms->main->AttachWindows(*forms->progress, *forms->about);
    return forms;
}

} // namespace tessmar::ui
