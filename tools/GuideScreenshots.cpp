// Pictures of the physics guides for the README: preset 4 (two donors, two
// acceptors) swept in the real window, the EF chart with its guides, the
// ionisation page, and the electron density with an Arrhenius fit over
// 12-25 K chosen as a Shift drag would choose it. Saves into the folder named
// on the command line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <cstdio>

#include "AppSetup.h"
#include "ArrheniusTool.h"
#include "Forms.h"
#include "PhysicsGuides.h"
#include "ScreenshotSupport.h"
#include "Unit1.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = screenshots::OutputFolder();
    if (!folder) return 2;
    const QDir &dir = *folder;

    PrepareApplication(app);
    // The pictures show the window as a user sees it by default.
    InstallLanguage(app, tessmar::i18n::Language::Japanese);
    std::unique_ptr<FormSet> forms = CreateForms();
    TForm1 &f = *forms->main;
    auto &pages = Find<QTabWidget>(f, "PageControl1");
    f.show();
    Settle(&f);
    Find<QAction>(f, "N5").trigger(); // preset 4
    Execute(f);

    bool ok = true;
    pages.setCurrentIndex(0);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("guides-ef-preset4.png"));
    pages.setCurrentIndex(4);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("ionisation-preset4.png"));

    // The default donor for the fit: its depth of 39 meV comes back.
    Find<QPushButton>(f, "Button3").click(); // nothing held, so no question before the sweep
    Find<QAction>(f, "N2").trigger();
    Execute(f);
    pages.setCurrentIndex(1);
    Settle(&f);
    auto &guides = Find<PhysicsGuides>(f, "PhysicsGuides");
    guides.arrhenius().Analyse(12, 25);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("arrhenius-preset1.png"));
    return ok ? 0 : 1;
}
