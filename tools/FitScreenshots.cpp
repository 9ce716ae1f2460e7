// Pictures of the fit for the README: the two example samples of docs/
// loaded as markers, each in its colour, the fit dialog after fitting ed1,
// nd1 and na1 of silicon to the first with the acceptor depth known, and
// the nT chart with the fitted model's sweep drawn over the points.
//   tessmar-fit-screenshots OUTPUT_FOLDER DATA_FILE SECOND_DATA_FILE
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "AppSetup.h"
#include "FitDialog.h"
#include "Forms.h"
#include "ModelDialog.h"
#include "ModelSettings.h"
#include "ScreenshotSupport.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = screenshots::OutputFolder(" DATA_FILE SECOND_DATA_FILE", 2);
    if (!folder) return 2;
    const QDir &dir = *folder;
    const QStringList args = QCoreApplication::arguments();

    PrepareApplication(app);
    // The pictures show the window as a user sees it by default.
    InstallLanguage(app, tessmar::i18n::Language::Japanese);
    std::unique_ptr<FormSet> forms = CreateForms();
    TForm1 &f = *forms->main;
    f.show();
    Settle(&f, 10);
    ChooseSilicon(f);
    SiliconSampleFields(f, "0", "45", "0", "0");
    // The second sample first: the dialog fits the last loaded unless told.
    f.LoadMeasuredData(args[3].toStdString());
    f.LoadMeasuredData(args[2].toStdString());

    Find<QAction>(f, "FitData1").trigger();
    auto &dialog = Find<FitDialog>(f, "FitDialog");
    for (const char *name : {"Free_ed1", "Free_nd1", "Free_na1"})
        Find<QCheckBox>(dialog, name).setChecked(true);
    Find<QPushButton>(dialog, "FitButton").click();
    while (dialog.fitting())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    Settle(&dialog, 10);
    bool ok = dialog.result() && dialog.result()->status == tessmar::physics::FitStatus::Converged;
    ok &= Save(&dialog, dir, QStringLiteral("fit-dialog.png"));

    Find<QPushButton>(dialog, "ApplyButton").click();
    f.WaitForSweepEnd();
    Settle(&f, 10);
    ok &= Save(&f, dir, QStringLiteral("fit-chart.png"));
    return ok ? 0 : 1;
}
