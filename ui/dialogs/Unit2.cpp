#include "Unit2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWindow>

#include "ScreenFit.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {
// A newly shown window can be painted only once the window system has
// exposed it; this long at most is waited for that.
constexpr int kExposeWaitMs = 500;
// The stop button sits right of the label, above the bar, and ends where
// the bar ends: the label and the bar keep their places.
const QRect kStopButtonGeometry(206, 18, 75, 25);
} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("パラメータ"));
    setFont(WindowFont());
    // Outer 306 x 124 with a 4-pixel frame and a 19-pixel caption.
    move(413, 301);
    resize(298, 97);
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = new QLabel(tr("計算中"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(128, 24);
    Label1->adjustSize();

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(16, 64, 265, 16);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    StopButton = new QPushButton(tr("中止"), this);
    StopButton->setObjectName(QStringLiteral("StopButton"));
    StopButton->setGeometry(kStopButtonGeometry);
    StopButton->setToolTip(tr("計算を中止します（Esc）。それまでの点は残ります。"));
    connect(StopButton, &QPushButton::clicked, this, &TForm2::stopRequested);
    setTabOrder(ProgressBar1, StopButton);
}

void TForm2::SetMaximum(int max) {
    ProgressBar1->setMaximum(max);
}

void TForm2::SetPosition(int position) {
    ProgressBar1->setValue(position);
}

int TForm2::maximum() const {
    return ProgressBar1->maximum();
}

int TForm2::position() const {
    return ProgressBar1->value();
}

void TForm2::ShowAndPaint() {
    show();
    KeepOnScreen(*this);
    raise();
    activateWindow();
    StopButton->setFocus();
    // The window is painted before the first point arrives: let through
    // the events that expose it, no user input.
    QWindow *window = windowHandle();
    const QDeadlineTimer deadline(kExposeWaitMs);
    while (window && !window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    repaint();
}

void TForm2::closeEvent(QCloseEvent *event) {
    event->ignore();
}

void TForm2::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        emit stopRequested();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tessmar::ui
