// The language a user names, on the command line or in the environment, and
// the engine's message texts with their arguments in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Language.h"
#include "MessageText.h"

using tessmar::i18n::Language;

TEST(Language, CodesAreExactAndListed) {
    const struct {
        const char *code;
        std::optional<Language> language;
    } cases[] = {
        {"ja", Language::Japanese}, {"en", Language::English}, {"", std::nullopt},
        {"JA", std::nullopt},       {"en_US", std::nullopt},   {"jp", std::nullopt},
        {"en ", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tessmar::i18n::ParseLanguage(c.code), c.language) << "'" << c.code << "'";
    EXPECT_EQ(tessmar::i18n::KnownLanguages(), "ja, en");
    EXPECT_EQ(tessmar::i18n::LanguageCode(Language::English), "en");
}

TEST(Language, EnvironmentUnsetEmptyKnownAndUnknown) {
    ::unsetenv(tessmar::i18n::kLanguageVariable);
    EXPECT_EQ(tessmar::i18n::LanguageFromEnvironment(), std::nullopt);
    ::setenv(tessmar::i18n::kLanguageVariable, "", 1);
    EXPECT_EQ(tessmar::i18n::LanguageFromEnvironment(), std::nullopt);
    ::setenv(tessmar::i18n::kLanguageVariable, "en", 1);
    EXPECT_EQ(tessmar::i18n::LanguageFromEnvironment(), Language::English);
    ::setenv(tessmar::i18n::kLanguageVariable, "xx", 1);
    try {
        tessmar::i18n::LanguageFromEnvironment();
        ADD_FAILURE() << "an unknown language was accepted";
    } catch (const tessmar::i18n::UnknownLanguageError &error) {
        EXPECT_STREQ(error.what(), "unknown language 'xx' (known: ja, en)");
    }
    ::unsetenv(tessmar::i18n::kLanguageVariable);
}

TEST(MessageText, ArgumentsFillTheirMarkersInOnePass) {
    const struct {
        const char *pattern;
        std::vector<std::string> args;
        const char *expected;
    } cases[] = {
        {"%1 K から %2 K", {"300", "400"}, "300 K から 400 K"},
        {"from %2 to %1", {"a", "b"}, "from b to a"},
        // An argument's own text is never read as a marker.
        {"'%1' and %2", {"%2", "x"}, "'%2' and x"},
        // A marker without its argument, and a percentage, stay as written.
        {"%1 of %3 at 50 %", {"one"}, "one of %3 at 50 %"},
        {"100%", {}, "100%"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tessmar::SubstituteArguments(c.pattern, c.args), c.expected) << c.pattern;
}
