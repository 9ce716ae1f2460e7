// The About box: program name, version and a short note. Modeless; Enter or
// OK hides it, and it reappears where it was left. Only its first showing
// centres it on the screen.
#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
class QFrame;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

namespace tessmar::ui {

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // Shows the box and brings it to the front, without making it modal.
    void ShowBox();

    QFrame *Panel1;
    QLabel *ProgramIcon;
    QLabel *ProductName;
    QLabel *Version;
    QLabel *Copyright;
    QLabel *Comments;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QPushButton *OKButton;

  public slots:
    void OKButtonClick();

  protected:
    void keyPressEvent(QKeyEvent *event) override;

  private:
    bool placed_ = false;
};

extern TAboutBox *AboutBox;

} // namespace tessmar::ui
