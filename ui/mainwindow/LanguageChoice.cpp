#include "LanguageChoice.h"

#include <QSettings>
#include <string>

namespace tessmar::ui {

namespace {

const QString kOption = QStringLiteral("--lang");
// The settings file is the user's own: ~/.config/Tessmar/Tessmar.conf on
// Linux, under the configuration folder Qt knows for the platform.
const char *const kOrganisation = "Tessmar";
const char *const kApplication = "Tessmar";
const char *const kLanguageKey = "language";

QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QString::fromLatin1(kOrganisation), QString::fromLatin1(kApplication));
}

i18n::Language Parsed(const QString &code) {
    const std::string text = code.toStdString();
    if (const auto language = i18n::ParseLanguage(text)) return *language;
    throw i18n::UnknownLanguageError(text);
}

} // namespace

std::optional<i18n::Language> LanguageFromArguments(const QStringList &arguments) {
    std::optional<i18n::Language> named;
    // The program's name is not an option. A later --lang overrides an
    // earlier one, as in most programs.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == kOption)
            named = Parsed(i + 1 < arguments.size() ? arguments[++i] : QString());
        else if (argument.startsWith(kOption + QLatin1Char('=')))
            named = Parsed(argument.mid(kOption.size() + 1));
    }
    return named;
}

std::optional<i18n::Language> RememberedLanguage() {
    const QSettings settings = UserSettings();
    return i18n::ParseLanguage(
        settings.value(QString::fromLatin1(kLanguageKey)).toString().toStdString());
}

void RememberLanguage(i18n::Language language) {
    QSettings settings = UserSettings();
    const std::string_view code = i18n::LanguageCode(language);
    settings.setValue(QString::fromLatin1(kLanguageKey),
                      QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    settings.sync();
}

i18n::Language FirstLanguage(std::optional<i18n::Language> argument,
                             std::optional<i18n::Language> environment,
                             std::optional<i18n::Language> remembered) {
    return argument.value_or(environment.value_or(remembered.value_or(i18n::Language::Japanese)));
}

i18n::Language StartLanguage(const QStringList &arguments) {
    // The environment is read only when the arguments name no language:
    // the argument decides, whatever the environment holds.
    const auto argument = LanguageFromArguments(arguments);
    if (argument) return *argument;
    return FirstLanguage(argument, i18n::LanguageFromEnvironment(), RememberedLanguage());
}

} // namespace tessmar::ui
