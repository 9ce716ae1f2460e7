#include "CliLanguage.h"

#include "CatalogueLoader.h"
#include "CliOutput.h"
#include "Language.h"

namespace tessmar::cli {

namespace {

constexpr std::string_view kOption = "--lang";

// The code of the last --lang in `args`, each removed with its value; a
// --lang without a value is an empty code.
std::optional<std::string> TakeLanguageOption(std::vector<std::string> &args) {
    std::optional<std::string> code;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == kOption) {
            code = i + 1 < args.size() ? args[++i] : "";
        } else if (arg.rfind(std::string(kOption) + "=", 0) == 0) {
            code = arg.substr(kOption.size() + 1);
        } else {
            rest.push_back(arg);
        }
    }
    args = std::move(rest);
    return code;
}

} // namespace

std::optional<int> ChooseLanguage(std::vector<std::string> &args) {
    std::optional<i18n::Language> language;
    try {
        if (const auto code = TakeLanguageOption(args)) {
            language = i18n::ParseLanguage(*code);
            if (!language) throw i18n::UnknownLanguageError(*code);
        } else {
            language = i18n::LanguageFromEnvironment();
        }
    } catch (const i18n::UnknownLanguageError &error) {
        return Fail(kExitBadInput, error.what());
    }
    if (!language) return std::nullopt;
    // Before any catalogue can be, so in English, as the unknown language's.
    if (const auto problem = LoadCatalogueModule(i18n::LanguageCode(*language)))
        return Fail(kExitSystemFailure, *problem);
    return std::nullopt;
}

} // namespace tessmar::cli
