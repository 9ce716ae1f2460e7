// The main window's keyboard: Ctrl+O opens, Ctrl+S saves, Ctrl+Q and the
// last "ファイル" item "終了" close the window (asking first about results
// no file holds); Return in a parameter field
// runs 実行 and Return in the readout temperature runs 読み出し. The tab
// order of the fields stays as it is.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "ResultStore.h"
#include "Unit1.h"

namespace tessmar::ui {

void TForm1::BuildKeyboard() {
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    File1->addSeparator();
    Quit1 = File1->addAction(tr("終了"));
    Quit1->setObjectName(QStringLiteral("Quit1"));
    Quit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(Quit1, &QAction::triggered, this, &TForm1::Quit1Click);

    for (QLineEdit *field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        connect(field, &QLineEdit::returnPressed, this, &TForm1::Button1Click);
    connect(Edit11, &QLineEdit::returnPressed, this, &TForm1::Button2Click);
}

void TForm1::Quit1Click() {
    bool quit = true;
    // While a sweep runs, quitting is closing: the sweep is stopped.
    if (!sweeping()) Run([&] { quit = ConfirmQuit(state_, platform_); });
    if (quit) close();
}

} // namespace tessmar::ui
