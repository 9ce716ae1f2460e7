#include "Unit3.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "UiFonts.h"

namespace tessmar::ui {

namespace {

QLabel *AddLabel(QWidget *parent, const char *name, const QString &text, int x, int y) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("バージョン情報"));
    setFont(WindowFont());
    setFixedSize(298, 213);
    setModal(false);
    setSizeGripEnabled(false);
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(8, 8, 65, 57);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/tessmar/tessmar.png")));
    ProgramIcon->setScaledContents(true);

    ProductName = AddLabel(Panel1, "ProductName", QStringLiteral("Tessmar"), 88, 16);
    Version = AddLabel(Panel1, "Version", tr("Version １．０１"), 88, 40);
    Copyright = AddLabel(Panel1, "Copyright", tr("© Tessmar 開発グループ"), 88, 72);
    Copyright->setToolTip(tr("半導体のキャリア密度を温度から計算します"));
    Comments = AddLabel(Panel1, "Comments", tr("Comments"), 8, 88);
    Comments->setWordWrap(true);
    Label1 = AddLabel(Panel1, "Label1", tr("　Vector関数を用いることによって、設定をより細かく"), 8,
                      104);
    Label2 = AddLabel(Panel1, "Label2", tr("できるようになりました。"), 8, 120);
    Label3 =
        AddLabel(Panel1, "Label3", tr("保存データが変わった為、互換性はありません。"), 16, 136);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::ShowBox() {
    if (!placed_) {
        winId(); // the frame's size is known once the window exists
        const QRect screen = this->screen()->geometry();
        const QSize outer = frameGeometry().size();
        move(std::max(0, (screen.width() - outer.width()) / 2),
             std::max(0, (screen.height() - outer.height()) / 2));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
    OKButton->setFocus();
}

void TAboutBox::OKButtonClick() {
    close();
}

} // namespace tessmar::ui
