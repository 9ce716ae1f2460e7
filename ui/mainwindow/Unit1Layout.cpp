// The controls of the main window at their fixed pixel positions. Nothing is
// laid out: resizing the window moves no control.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "AppSetup.h"
#include "ChartContent.h"
#include "ChartPanel.h"
#include "LanguageMenu.h"
#include "Unit1.h"

namespace tessmar::ui {

namespace {

QLabel *AddLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(x, y);
    label->adjustSize();
    return label;
}

QLineEdit *AddEdit(QWidget *parent, const QString &name, const QString &text, QRect geometry) {
    auto *edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    edit->setGeometry(geometry);
    return edit;
}

QPushButton *AddButton(QWidget *parent, const QString &name, const QString &caption, int x, int y) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, 75, 25);
    button->setAutoDefault(false);
    return button;
}

QString Name(const char *stem, int number) {
    return QString::fromLatin1(stem) + QString::number(number);
}

// One row of the left column: name label, edit box, unit label.
struct ParameterRow {
    int labelY;
    int nameLabel;
    const char *name;
    int edit;
    const char *defaultText;
    int unitLabel;
    const char *unit;
};

// Top to bottom: donor 1, then alternating densities and levels.
constexpr ParameterRow kRows[] = {
    {24, 1, "Ed1", 1, "39", 11, "meV"},   {72, 5, "Nd1", 5, "1E16", 12, "cm^-3"},
    {120, 2, "Ed2", 2, "0", 13, "meV"},   {168, 6, "Nd2", 6, "0", 14, "cm^-3"},
    {216, 7, "Na1", 7, "0", 15, "cm^-3"}, {264, 3, "Ea1", 3, "0", 16, "meV"},
    {312, 8, "Na2", 8, "0", 17, "cm^-3"}, {360, 4, "Ea2", 4, "0", 18, "meV"},
};

} // namespace

void TForm1::BuildLeftColumn(QWidget *client) {
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8};
    for (const ParameterRow &row : kRows) {
        NameLabels[row.nameLabel - 1] = AddLabel(client, Name("Label", row.nameLabel),
                                                 QString::fromLatin1(row.name), 8, row.labelY);
        *edits[row.edit - 1] =
            AddEdit(client, Name("Edit", row.edit), QString::fromLatin1(row.defaultText),
                    QRect(32, row.labelY - 8, 105, 20));
        QLabel *unit = AddLabel(client, Name("Label", row.unitLabel), QString::fromLatin1(row.unit),
                                144, row.labelY);
        // The 32 pixels up to the page control hold "cm^-3" only with the
        // glyphs a little closer than the IPA font sets them.
        QFont tight = unit->font();
        tight.setLetterSpacing(QFont::AbsoluteSpacing, -0.75);
        unit->setFont(tight);
        unit->adjustSize();
        UnitLabels[row.unitLabel - 11] = unit;
    }
    Button1 = AddButton(client, QStringLiteral("Button1"), tr("実行"), 8, 392);
    Button3 = AddButton(client, QStringLiteral("Button3"), tr("クリア"), 96, 392);
}

void TForm1::BuildPageControl(QWidget *client) {
    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(176, 0, 494, 434);

    const struct {
        QWidget **page;
        const char *name;
        QString caption;
    } pages[] = {{&TabSheet1, "TabSheet1", tr("EF")},
                 {&TabSheet2, "TabSheet2", tr("nT")},
                 {&TabSheet3, "TabSheet3", tr("pT")},
                 {&TabSheet4, "TabSheet4", tr("option")}};
    for (const auto &p : pages) {
        *p.page = new QWidget;
        (*p.page)->setObjectName(QString::fromLatin1(p.name));
        PageControl1->addTab(*p.page, p.caption);
    }

    const struct {
        ChartPanel **chart;
        QWidget *page;
        const char *name;
        ChartSettings settings;
    } charts[] = {
        {&Chart1, TabSheet1, "Chart1", {tr("EF-T"), tr("EF[eV]"), false}},
        {&Chart2, TabSheet2, "Chart2", {tr("nT-T"), tr("nT[cm^-3]"), true}},
        {&Chart3, TabSheet3, "Chart3", {tr("pT-T"), tr("pT[cm^-3]"), true}},
    };
    for (std::size_t i = 0; i < std::size(charts); ++i) {
        const auto &c = charts[i];
        contents_[i] = new ChartContent(c.settings, this);
        *c.chart = new ChartPanel(*contents_[i], c.page);
        (*c.chart)->setObjectName(QString::fromLatin1(c.name));
        (*c.chart)->setGeometry(0, 0, 486, 409);
    }
    Chart1->series()->setObjectName(QStringLiteral("Series1"));
    Chart2->series()->setObjectName(QStringLiteral("Series2"));
    Chart3->series()->setObjectName(QStringLiteral("Series3"));

    BuildOptionPage(TabSheet4);
    PageControl1->setCurrentIndex(0);
}

void TForm1::BuildOptionPage(QWidget *page) {
    GroupBox1 = new QGroupBox(tr("温度設定"), page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 16, 473, 97);
    // The labels belong to the group box, which sits at 8, 16 on the page.
    const struct {
        const char *name;
        QString caption;
        int pageX, pageY;
    } groupLabels[] = {
        {"Label9", tr("開始温度To"), 16, 48},
        {"Label10", tr("終了温度Te"), 176, 48},
        {"Label19", tr("温度上昇間隔"), 336, 48},
        {"Label20", tr("K"), 144, 72},
        {"Label23", tr("K"), 304, 72},
        {"Label24", tr("K"), 464, 72},
    };
    for (const auto &l : groupLabels)
        AddLabel(GroupBox1, QString::fromLatin1(l.name), l.caption, l.pageX - 8, l.pageY - 16);

    // The edits and the step list lie over the group box but belong to the page.
    Edit9 = AddEdit(page, QStringLiteral("Edit9"), QStringLiteral("10"), QRect(16, 64, 121, 20));
    Edit10 =
        AddEdit(page, QStringLiteral("Edit10"), QStringLiteral("700"), QRect(176, 64, 121, 20));
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->addItems({QStringLiteral("0.05"), QStringLiteral("0.1"), QStringLiteral("0.5"),
                         QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10")});
    ComboBox1->setGeometry(336, 64, 121, 20);

    AddLabel(page, QStringLiteral("Label21"), tr("値の読み出し"), 24, 128);
    AddLabel(page, QStringLiteral("Label22"), tr("（入力値＋１０Stepまで表示します）"), 96, 128);
    Edit11 = AddEdit(page, QStringLiteral("Edit11"), QStringLiteral("10"), QRect(24, 144, 121, 20));
    Button2 = AddButton(page, QStringLiteral("Button2"), tr("読み出し"), 40, 176);

    Memo2 = new QPlainTextEdit(page);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setGeometry(16, 208, 457, 185);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setTabChangesFocus(true);
}

void TForm1::BuildMenu() {
    // No access-key marks; the shortcut keys are set with the keyboard's
    // other bindings (Unit1Keys.cpp).
    auto *bar = menuBar();
    File1 = bar->addMenu(tr("ファイル"));
    File1->setObjectName(QStringLiteral("File1"));
    Open1 = File1->addAction(tr("開く"));
    Save1 = File1->addAction(tr("保存"));
    N1 = bar->addMenu(tr("パラメータ"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = N1->addAction(tr("デフォルト１"));
    N3 = N1->addAction(tr("デフォルト２"));
    N4 = N1->addAction(tr("デフォルト３"));
    N5 = N1->addAction(tr("デフォルト４"));
    Help1 = bar->addMenu(tr("ヘルプ"));
    Help1->setObjectName(QStringLiteral("Help1"));
    About1 = Help1->addAction(tr("バージョン情報"));
    new LanguageMenu(*Help1, InstalledLanguage(), *this);
    const std::pair<QAction *, const char *> names[] = {
        {Open1, "Open1"}, {Save1, "Save1"}, {N2, "N2"},         {N3, "N3"},
        {N4, "N4"},       {N5, "N5"},       {About1, "About1"},
    };
    for (const auto &[action, name] : names)
        action->setObjectName(QString::fromLatin1(name));
}

void TForm1::SetTabOrder() {
    // The window's order, with the option page's own order where the page
    // control takes the focus.
    QWidget *const order[] = {Button1, Edit1,     Edit2, Edit3,        Edit4,  Edit5,
                              Edit6,   Edit7,     Edit8, PageControl1, Memo2,  Edit11,
                              Button2, ComboBox1, Edit9, Edit10,       Button3};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);
}

} // namespace tessmar::ui
