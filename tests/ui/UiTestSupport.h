// Shared set-up of the window tests: the application prepared as the
// program prepares it, the three windows built afresh for each test, and
// the main window's controls found by their names, as a user finds them by
// their captions.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "AppSetup.h"
#include "ChartPanel.h"
#include "Forms.h"
#include "PhysicsGuides.h"

namespace tessmar::test {

inline void PrepareApplicationOnce() {
    static const bool prepared = ui::PrepareApplication(*qobject_cast<QApplication *>(qApp));
    (void)prepared;
}

// The control of that name and type; a test that names a control the window
// lacks cannot go on.
template <class T> T *Named(const QObject &owner, const char *name) {
    T *found = owner.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no %s named %s\n", T::staticMetaObject.className(), name);
        std::abort();
    }
    return found;
}

// The main window's controls under the names the window gives them.
struct MainControls {
    explicit MainControls(const ui::TForm1 &f)
        : Edit1(Named<QLineEdit>(f, "Edit1")), Edit2(Named<QLineEdit>(f, "Edit2")),
          Edit3(Named<QLineEdit>(f, "Edit3")), Edit4(Named<QLineEdit>(f, "Edit4")),
          Edit5(Named<QLineEdit>(f, "Edit5")), Edit6(Named<QLineEdit>(f, "Edit6")),
          Edit7(Named<QLineEdit>(f, "Edit7")), Edit8(Named<QLineEdit>(f, "Edit8")),
          Edit9(Named<QLineEdit>(f, "Edit9")), Edit10(Named<QLineEdit>(f, "Edit10")),
          Edit11(Named<QLineEdit>(f, "Edit11")), Button1(Named<QPushButton>(f, "Button1")),
          Button2(Named<QPushButton>(f, "Button2")), Button3(Named<QPushButton>(f, "Button3")),
          ComboBox1(Named<QComboBox>(f, "ComboBox1")), Memo2(Named<QPlainTextEdit>(f, "Memo2")),
          PageControl1(Named<QTabWidget>(f, "PageControl1")),
          TabSheet1(Named<QWidget>(f, "TabSheet1")), TabSheet4(Named<QWidget>(f, "TabSheet4")),
          Chart1(Named<ui::ChartPanel>(f, "Chart1")), Chart2(Named<ui::ChartPanel>(f, "Chart2")),
          Chart3(Named<ui::ChartPanel>(f, "Chart3")), Open1(Named<QAction>(f, "Open1")),
          Save1(Named<QAction>(f, "Save1")), N2(Named<QAction>(f, "N2")),
          N3(Named<QAction>(f, "N3")), N4(Named<QAction>(f, "N4")), N5(Named<QAction>(f, "N5")),
          About1(Named<QAction>(f, "About1")), SaveImage1(Named<QAction>(f, "SaveImage1")),
          ExportCsv1(Named<QAction>(f, "ExportCsv1")),
          AddOverlay1(Named<QAction>(f, "AddOverlay1")),
          ClearOverlays1(Named<QAction>(f, "ClearOverlays1")),
          OwnWindow1(Named<QAction>(f, "OwnWindow1")), Quit1(Named<QAction>(f, "Quit1")) {}

    // Edit1 .. Edit11 by number.
    QLineEdit *EditBox(int number) const {
        QLineEdit *const edits[] = {Edit1, Edit2, Edit3, Edit4,  Edit5, Edit6,
                                    Edit7, Edit8, Edit9, Edit10, Edit11};
        return edits[number - 1];
    }

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
        *Edit11;
    QPushButton *Button1, *Button2, *Button3;
    QComboBox *ComboBox1;
    QPlainTextEdit *Memo2;
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet4;
    ui::ChartPanel *Chart1, *Chart2, *Chart3;
    QAction *Open1, *Save1, *N2, *N3, *N4, *N5, *About1, *SaveImage1, *ExportCsv1, *AddOverlay1,
        *ClearOverlays1, *OwnWindow1, *Quit1;
};

// The three windows, built in the program's order and destroyed on leaving.
struct Forms {
    Forms() {
        PrepareApplicationOnce();
        set = ui::CreateForms();
        c = std::make_unique<MainControls>(*set->main);
    }
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    ui::TForm1 &main() const { return *set->main; }
    ui::TForm2 &progress() const { return *set->progress; }
    ui::TAboutBox &about() const { return *set->about; }
    const MainControls &controls() const { return *c; }

    std::unique_ptr<ui::FormSet> set;
    std::unique_ptr<MainControls> c;
};

inline QStringList MemoLines(const MainControls &c) {
    const QString text = c.Memo2->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Execute runs the sweep on a thread of its own, and the guides of the
// results are computed on another: the window's state is final once both
// have ended. Waits at most `limitMs`; false if either runs on.
inline bool WaitForSweep(const ui::TForm1 &f, int limitMs = 60000) {
    QElapsedTimer waited;
    waited.start();
    const auto busy = [&] { return f.sweeping() || f.guides().computing(); };
    while (busy() && waited.elapsed() < limitMs)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return !busy();
}

// The entry of a list that holds `value` chosen, as the user chooses it.
inline void Choose(QComboBox *list, int value) {
    const int index = list->findData(value);
    QVERIFY2(index >= 0, qPrintable(list->objectName()));
    list->setCurrentIndex(index);
}

// A click as the user makes it; a sweep it starts is waited for.
inline void Click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
    if (auto *form = qobject_cast<ui::TForm1 *>(button->window())) {
        if (!WaitForSweep(*form)) QFAIL("the sweep did not end");
    }
}

} // namespace tessmar::test
