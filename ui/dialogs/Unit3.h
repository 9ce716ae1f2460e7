// The About box: program name, version and a short note. Modeless; Enter,
// Escape or OK hides it, and it reappears where it was left. Only its first
// showing centres it on the screen.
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

  public slots:
    void OKButtonClick();

  private:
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
    bool placed_ = false;
};

} // namespace tessmar::ui
