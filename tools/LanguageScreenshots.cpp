// The main window in both languages for the README: the default sweep in
// English and in Japanese, the two windows side by side in one picture
// (main-languages.png, English left) and the English one alone
// (main-en.png), into the folder named on the command line.
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "AppSetup.h"
#include "Forms.h"
#include "ScreenshotSupport.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

namespace {

// Room between the two windows in the picture.
constexpr int kGap = 16;

// The main window after the default sweep and the readout, built in `language`.
QPixmap MainWindowIn(QApplication &app, tessmar::i18n::Language language) {
    InstallLanguage(app, language);
    std::unique_ptr<FormSet> forms = CreateForms();
    TForm1 &f = *forms->main;
    f.show();
    Settle(&f);
    Execute(f);
    Settle(&f, 3);
    return f.grab();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = OutputFolder();
    if (!folder) return 2;
    PrepareApplication(app);
    const QPixmap english = MainWindowIn(app, tessmar::i18n::Language::English);
    const QPixmap japanese = MainWindowIn(app, tessmar::i18n::Language::Japanese);

    QPixmap both(english.width() + kGap + japanese.width(),
                 std::max(english.height(), japanese.height()));
    both.fill(Qt::white);
    {
        QPainter painter(&both);
        painter.drawPixmap(0, 0, english);
        painter.drawPixmap(english.width() + kGap, 0, japanese);
    }
    const bool ok = SavePicture(both, *folder, QStringLiteral("main-languages.png")) &&
                    SavePicture(english, *folder, QStringLiteral("main-en.png"));
    return ok ? 0 : 1;
}
