#include "Unit1.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <stdexcept>

#include "ChartPanel.h"
#include "ErrorBox.h"
#include "ExportActions.h"
#include "FileHandlers.h"
#include "Overlays.h"
#include "Presets.h"
#include "Readout.h"
#include "ResultStore.h"
#include "Sweep.h"
#include "UiFonts.h"
#include "Unit3.h"

namespace tessmar::ui {

TForm1 *Form1 = nullptr;

TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent), OpenDialog1(FileDialog::Kind::Open, this),
      SaveDialog1(FileDialog::Kind::Save, this), platform_(*this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("温度変化によるキャリア変化のシュミレーション"));
    setWindowIcon(QIcon(QStringLiteral(":/tessmar/tessmar.png")));
    setFont(WindowFont());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    BuildLeftColumn(client);
    BuildPageControl(client);
    BuildMenu();
    SetTabOrder();
    ConnectHandlers();
    BuildTools();

    // Client area 670 x 434 below the menu bar: with a 4-pixel frame, a
    // 19-pixel caption and a 19-pixel menu bar that is an outer 678 x 480.
    move(226, 183);
    resize(670, menuBar()->sizeHint().height() + 434);

    // The state a new window starts from: no results, the step list on
    // "0.1" and the step index with it.
    ComboBox1->setCurrentIndex(1);
    state_.StepIndex = 1;
    state_.DataState = 0;
    Button1->setFocus();
}

TForm1::~TForm1() = default;

QLineEdit &TForm1::EditBox(int number) {
    QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4,  Edit5, Edit6,
                                Edit7, Edit8, Edit9, Edit10, Edit11};
    if (number < 1 || number > 11) throw std::out_of_range("no such edit box");
    return *edits[number - 1];
}

void TForm1::FlushCharts() {
    Chart1->Flush();
    Chart2->Flush();
    Chart3->Flush();
}

void TForm1::Run(void (*handler)(StateRecord &, Platform &)) {
    Run([&] { handler(state_, platform_); });
}

void TForm1::Run(const std::function<void()> &action) {
    const auto error = CatchError(action);
    const auto drawError = CatchError([&] { FlushCharts(); });
    if (error)
        ShowErrorBox(this, *error);
    else if (drawError)
        ShowErrorBox(this, *drawError);
}

void TForm1::Button1Click() {
    Run(tessmar::Button1Click);
}
void TForm1::Button2Click() {
    Run(tessmar::Button2Click);
}
void TForm1::Button3Click() {
    Run(tessmar::Button3Click);
}
void TForm1::Open1Click() {
    Run(tessmar::Open1Click);
}
void TForm1::Save1Click() {
    Run(tessmar::Save1Click);
}
void TForm1::N2Click() {
    Run(tessmar::N2Click);
}
void TForm1::N3Click() {
    Run(tessmar::N3Click);
}
void TForm1::N4Click() {
    Run(tessmar::N4Click);
}
void TForm1::N5Click() {
    Run(tessmar::N5Click);
}

void TForm1::About1Click() {
    if (const auto error = CatchError([] {
            if (AboutBox) AboutBox->ShowBox();
        }))
        ShowErrorBox(this, *error);
}

} // namespace tessmar::ui
