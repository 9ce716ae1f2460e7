// The progress window: shown while a sweep runs, its bar following the sweep.
// It has no caption buttons and ignores attempts to close it; only the sweep
// shows and hides it.
#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QProgressBar;
QT_END_NAMESPACE

namespace tessmar::ui {

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(QWidget *parent = nullptr);

    // Makes the window visible and paints it at once: the sweep that shows it
    // does not let the event loop run until it has ended.
    void ShowAndPaint();

    QLabel *Label1;
    QProgressBar *ProgressBar1;

  protected:
    void closeEvent(QCloseEvent *event) override;
};

extern TForm2 *Form2;

} // namespace tessmar::ui
