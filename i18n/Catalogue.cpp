#include "Catalogue.h"

#include <QDir>
#include <QTranslator>
#include <string>
#include <vector>

#include "FloatErrors.h"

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
    const QString pattern = QCoreApplication::translate(message.context, message.source);
    std::vector<std::string> texts;
    texts.reserve(message.args.size());
    for (const MessageArgument &arg : message.args)
        texts.push_back(arg.message() != nullptr ? Translate(*arg.message()).toStdString()
                                                 : arg.text());
    return QString::fromStdString(SubstituteArguments(pattern.toStdString(), texts));
}

QString ErrorText(const std::exception &error) {
    const auto *own = dynamic_cast<const Error *>(&error);
    if (own != nullptr && own->message() != nullptr) return Translate(*own->message());
    return QString::fromUtf8(error.what());
}

} // namespace tessmar::i18n
