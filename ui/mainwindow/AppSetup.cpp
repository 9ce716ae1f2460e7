#include "AppSetup.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "Catalogue.h"
#include "ErrorBox.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {

// The translator of Qt's own texts, found again by its name when the
// language changes.
const char *const kQtTextsName = "QtOwnTexts";

i18n::Language installed = i18n::Language::Japanese;

QTranslator *QtTexts(QApplication &app) {
    return app.findChild<QTranslator *>(QString::fromLatin1(kQtTextsName),
                                        Qt::FindDirectChildrenOnly);
}

bool InstallQtJapanese(QApplication &app) {
    if (QtTexts(app)) return true;
    auto *translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(kQtTextsName));
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QApplication::installTranslator(translator);
}

} // namespace

bool PrepareApplication(QApplication &app) {
    QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tessmar/tessmar.png")));
    InstallFontSubstitutes();
    return InstallQtJapanese(app);
}

void InstallLanguage(QApplication &app, i18n::Language language) {
    i18n::InstallCatalogue(app, language);
    // Qt's own texts (Yes, No, the file dialogs) are English already.
    if (language == i18n::Language::Japanese)
        InstallQtJapanese(app);
    else
        delete QtTexts(app);
    installed = language;
}

i18n::Language InstalledLanguage() {
    return installed;
}

} // namespace tessmar::ui
