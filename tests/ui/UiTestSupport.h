// Shared set-up of the window tests: the application prepared as the
// program prepares it, and the three windows built afresh for each test.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "AppSetup.h"
#include "Forms.h"

namespace tessmar::test {

inline void PrepareApplicationOnce() {
    static const bool prepared = ui::PrepareApplication(*qobject_cast<QApplication *>(qApp));
    (void)prepared;
}

// The three windows, built in the program's order and destroyed on leaving.
struct Forms {
    Forms() {
        PrepareApplicationOnce();
        ui::CreateForms();
    }
    ~Forms() { ui::DestroyForms(); }
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    ui::TForm1 &main() const { return *ui::Form1; }
};

inline QStringList MemoLines(ui::TForm1 &form) {
    const QString text = form.Memo2->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

inline void Click(QPushButton *button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace tessmar::test
