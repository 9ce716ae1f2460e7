// Silicon with the accurate solver and no further levels, set through the
// model dialog as a user sets it: the built-in material with transport
// constants, for the fit dialog and the transport pages.
#pragma once

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>

#include "ModalDriver.h"
#include "ModelDialog.h"
#include "UiTestSupport.h"

namespace tessmar::test {

inline void ChooseSilicon(ui::TForm1 &f, ModalDriver &driver) {
    driver.Then([](QWidget *w) {
        auto *dialog = qobject_cast<ui::ModelDialog *>(w);
        QVERIFY2(dialog, "expected the model dialog");
        auto *solver = Named<QComboBox>(*dialog, "SolverList");
        solver->setCurrentIndex(solver->findData(static_cast<int>(SolverKind::Accurate)));
        auto *materials = Named<QComboBox>(*dialog, "MaterialList");
        materials->setCurrentIndex(materials->findText(QStringLiteral("si")));
        QDialogButtonBox *box = dialog->findChild<QDialogButtonBox *>();
        QTimer::singleShot(0, box->button(QDialogButtonBox::Ok), &QPushButton::click);
    });
    Named<QAction>(f, "Model1")->trigger();
    QCOMPARE(f.state().Model.material.name, std::string("si"));
}

} // namespace tessmar::test
