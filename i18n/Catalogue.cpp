#include "Catalogue.h"

#include <QDir>
#include <QTranslator>
#include <string>

#include "TranslatedText.h"

namespace tessmar::i18n {

namespace {

// The name that marks the translators InstallCatalogue made, so that the
// next call finds and replaces them and leaves any other alone.
const char *const kCatalogueObjectName = "tessmar-catalogue";

void RemoveInstalledCatalogues(QCoreApplication &app) {
    const auto installed =
        app.findChildren<QTranslator *>(kCatalogueObjectName, Qt::FindDirectChildrenOnly);
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The installed catalogues' pattern for a message (its source text where
// none has it).
std::string CataloguePattern(const char *context, const char *source) {
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

void InstallCatalogue(QCoreApplication &app, Language language) {
    RemoveInstalledCatalogues(app);
    const QString suffix = QStringLiteral("_%1.qm").arg(QString::fromUtf8(
        LanguageCode(language).data(), static_cast<qsizetype>(LanguageCode(language).size())));
    const QDir folder(QStringLiteral(":/i18n"));
    for (const QString &name : folder.entryList({QStringLiteral("*") + suffix}, QDir::Files)) {
        auto *translator = new QTranslator(&app);
        translator->setObjectName(kCatalogueObjectName);
        if (translator->load(folder.filePath(name)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

QString Translate(const MessageText &message) {
    return QString::fromStdString(Translated(message, CataloguePattern));
}

QString ErrorText(const std::exception &error) {
    return QString::fromStdString(TranslatedError(error, CataloguePattern));
}

} // namespace tessmar::i18n
