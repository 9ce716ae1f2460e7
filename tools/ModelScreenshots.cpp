// Pictures of the calculation model for the documentation, saved as PNG
// files into the folder named on the command line: the model dialog with a
// model filled in, the main window with the line that names that model
// after a sweep, and the note over the charts after a classic sweep of an
// undoped crystal from 2000 K to 2900 K, where the classic search leaves
// temperatures undecided.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "AppSetup.h"
#include "Forms.h"
#include "LevelTable.h"
#include "ModelDialog.h"
#include "ScreenshotSupport.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

namespace {

void Choose(QComboBox &list, int value) {
    list.setCurrentIndex(list.findData(value));
}

// The accurate solver, Fermi-Dirac statistics, silicon, phosphorus as a
// species at 1e19 and a further acceptor by its depth, as a user sets them in
// the dialog.
void FillIn(ModelDialog &dialog) {
    Choose(Find<QComboBox>(dialog, "SolverList"), static_cast<int>(tessmar::SolverKind::Accurate));
    Choose(Find<QComboBox>(dialog, "StatisticsList"),
           static_cast<int>(tessmar::physics::Statistics::FermiDirac));
    auto &materials = Find<QComboBox>(dialog, "MaterialList");
    materials.setCurrentIndex(materials.findText(QStringLiteral("si")));
    auto &table = Find<LevelTable>(dialog, "LevelTable");
    struct Row {
        const char *kind, *dopant, *depth, *density, *degeneracy;
    };
    const Row rows[] = {{"ドナー", "P", "", "1e19", ""},
                        {"アクセプタ", "深さで指定", "160", "2e14", "4"}};
    for (const Row &row : rows) {
        table.AddRow();
        const int r = table.rowCount() - 1;
        table.KindList(r)->setCurrentIndex(
            table.KindList(r)->findText(QString::fromUtf8(row.kind)));
        QComboBox *dopants = table.DopantList(r);
        const int chosen = dopants->findText(QString::fromUtf8(row.dopant));
        dopants->setCurrentIndex(chosen);
        emit dopants->activated(chosen);
        if (table.item(r, LevelTable::kDepth)->flags() & Qt::ItemIsEditable) {
            table.item(r, LevelTable::kDepth)->setText(QString::fromUtf8(row.depth));
            table.item(r, LevelTable::kDegeneracy)->setText(QString::fromUtf8(row.degeneracy));
        }
        table.item(r, LevelTable::kDensity)->setText(QString::fromUtf8(row.density));
    }
    table.setCurrentCell(-1, -1);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = screenshots::OutputFolder();
    if (!folder) return 2;
    const QDir &dir = *folder;

    PrepareApplication(app);
    // The pictures show the window as a user sees it by default.
    InstallLanguage(app, tessmar::i18n::Language::Japanese);
    std::unique_ptr<FormSet> forms = CreateForms();
    bool ok = true;
    TForm1 &f = *forms->main;
    f.show();
    Settle(&f);

    // The dialog as "計算モデル…" opens it, filled in; OK takes the model.
    QTimer::singleShot(0, &f, [&] {
        auto *dialog = f.findChild<ModelDialog *>();
        if (!dialog) return;
        FillIn(*dialog);
        Settle(dialog);
        ok &= Save(dialog, dir, QStringLiteral("model-dialog.png"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    Find<QAction>(f, "Model1").trigger();

    Find<QLineEdit>(f, "Edit9").setText(QStringLiteral("200"));
    Execute(f);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("model-line.png"));

    // Back to the classic model, then the undoped crystal up to 2900 K.
    QTimer::singleShot(0, &f, [&] {
        auto *dialog = f.findChild<ModelDialog *>();
        if (!dialog) return;
        Choose(Find<QComboBox>(*dialog, "SolverList"),
               static_cast<int>(tessmar::SolverKind::Classic));
        Choose(Find<QComboBox>(*dialog, "StatisticsList"),
               static_cast<int>(tessmar::physics::Statistics::Boltzmann));
        auto &materials = Find<QComboBox>(*dialog, "MaterialList");
        materials.setCurrentIndex(materials.findText(QStringLiteral("classic")));
        Find<LevelTable>(*dialog, "LevelTable").setRowCount(0);
        dialog->accept();
    });
    Find<QAction>(f, "Model1").trigger();
    Find<QPushButton>(f, "Button3").click();
    Find<QLineEdit>(f, "Edit1").setText(QStringLiteral("0"));
    Find<QLineEdit>(f, "Edit5").setText(QStringLiteral("0"));
    Find<QLineEdit>(f, "Edit9").setText(QStringLiteral("2000"));
    Find<QLineEdit>(f, "Edit10").setText(QStringLiteral("2900"));
    Find<QComboBox>(f, "ComboBox1").setCurrentIndex(5);
    Execute(f);
    Find<QTabWidget>(f, "PageControl1").setCurrentIndex(1);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("undecided-note.png"));
    return ok ? 0 : 1;
}
