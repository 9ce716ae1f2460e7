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

void CreateForms() {
    Form1 = new TForm1;
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Form1->installEventFilter(new EndWithMainWindow(Form1));
    Form2 = new TForm2;
    AboutBox = new TAboutBox;
}

void DestroyForms() {
    delete AboutBox;
    AboutBox = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}

} // namespace tessmar::ui
