// The progress window: shown while a sweep runs, its bar following the
// sweep. It has no caption buttons and ignores attempts to close it; only
// the sweep shows and hides it. Its "中止" button and Escape ask the sweep
// to stop.
#pragma once

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QProgressBar;
class QPushButton;
QT_END_NAMESPACE

namespace tessmar::ui {

class TForm2 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm2(QWidget *parent = nullptr);

    void SetMaximum(int max);
    void SetPosition(int position);
    int maximum() const;
    int position() const;

    // Makes the window visible, within the screen, and paints it at once.
    void ShowAndPaint();

  signals:
    void stopRequested();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QLabel *Label1;
    QProgressBar *ProgressBar1;
    QPushButton *StopButton;
};

} // namespace tessmar::ui
