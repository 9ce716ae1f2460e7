#include "Language.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "FloatErrors.h"

namespace tessmar::i18n {

namespace {

// In the order KnownLanguages lists them: the classic program's first.
constexpr std::array<std::pair<std::string_view, Language>, 2> kCodes = {{
    {"ja", Language::Japanese},
    {"en", Language::English},
}};

} // namespace

std::optional<Language> ParseLanguage(std::string_view code) {
    for (const auto &[name, language] : kCodes)
        if (name == code) return language;
    return std::nullopt;
}

std::string_view LanguageCode(Language language) {
    for (const auto &[name, known] : kCodes)
        if (known == language) return name;
    return kCodes.front().first;
}

std::string KnownLanguages() {
    std::string list;
    for (const auto &entry : kCodes) {
        if (!list.empty()) list += ", ";
        list += entry.first;
    }
    return list;
}

UnknownLanguageError::UnknownLanguageError(std::string_view code)
    : std::runtime_error("unknown language '" + ShownInMessage(code) +
                         "' (known: " + KnownLanguages() + ")") {}

std::optional<Language> LanguageFromEnvironment() {
    const char *value = std::getenv(kLanguageVariable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    const auto language = ParseLanguage(value);
    if (!language) throw UnknownLanguageError(value);
    return language;
}

} // namespace tessmar::i18n
