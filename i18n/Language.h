// The languages the program speaks, and how a user names one: "ja" or "en",
// on the command line (--lang) or in the environment (TESSMAR_LANG).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessmar::i18n {

enum class Language { Japanese, English };

// The language of a code ("ja", "en"); nullopt for any other text.
std::optional<Language> ParseLanguage(std::string_view code);

// The code of a language, as catalogue files and ParseLanguage name it.
std::string_view LanguageCode(Language language);

// The codes known, for a message: "ja, en".
std::string KnownLanguages();

// The name of the environment variable that chooses the language.
inline constexpr const char *kLanguageVariable = "TESSMAR_LANG";

// A language code that is none of the known ones. what() names it and
// lists the known ones, in English: it is shown before any catalogue can be.
class UnknownLanguageError : public std::runtime_error {
  public:
    explicit UnknownLanguageError(std::string_view code);
};

// The language TESSMAR_LANG names; nullopt when it is unset or empty.
// Throws UnknownLanguageError for a code that is none of the known ones.
std::optional<Language> LanguageFromEnvironment();

} // namespace tessmar::i18n
