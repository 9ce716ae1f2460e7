// Pictures of the transport pages for the README: the sample of
// docs/hall-example.csv swept in silicon with the accurate solver, and the
// Hall mobility and resistivity of docs/hall-transport-example.csv drawn as
// markers on "移動度" and "抵抗率".
//   tessmar-transport-screenshots OUTPUT_FOLDER TRANSPORT_DATA_FILE
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "AppSetup.h"
#include "Forms.h"
#include "PhysicsGuides.h"
#include "ScreenshotSupport.h"
#include "TransportPages.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = screenshots::OutputFolder(" TRANSPORT_DATA_FILE", 1);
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
    SiliconSampleFields(f, "45", "45", "3E15", "5E14");
    Execute(f);
    f.LoadMeasuredData(args[2].toStdString());

    TransportPages &pages = f.guides().transport();
    auto &tabs = Find<QTabWidget>(f, "PageControl1");
    bool ok = true;

    for (const auto &[page, name] : {std::pair{pages.mobilityPage(), "mobility-page.png"},
                                     std::pair{pages.resistivityPage(), "resistivity-page.png"}}) {
        tabs.setCurrentWidget(page);
        Settle(&f, 10);
        ok &= Save(&f, dir, QString::fromLatin1(name));
    }
    return ok ? 0 : 1;
}
