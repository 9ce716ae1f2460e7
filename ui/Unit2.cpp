#include "Unit2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>

#include "UiFonts.h"

namespace tessmar::ui {

TForm2 *Form2 = nullptr;

namespace {
// A newly shown window can be painted only once the window system has
// exposed it; this long at most is waited for that.
constexpr int kExposeWaitMs = 500;
} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("パラメータ"));
    setFont(WindowFont());
    // Outer 306 x 124 with a 4-pixel frame and a 19-pixel caption.
    move(413, 301);
    resize(298, 97);
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = new QLabel(QStringLiteral("計算中"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(128, 24);
    Label1->adjustSize();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 64, 265, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
}

void TForm2::ShowAndPaint() {
    show();
    // The only events let through during a sweep: those that expose this
    // window, so that it can be painted. User input waits.
    QWindow *window = windowHandle();
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (window && !window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
}

void TForm2::closeEvent(QCloseEvent *event) {
    event->ignore();
}

} // namespace tessmar::ui
