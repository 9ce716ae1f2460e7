#include "CliLanguage.h"

#include <clocale>

#include "Catalogue.h"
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

std::optional<int> ChooseLanguage(std::vector<std::string> &args,
                                  std::unique_ptr<QCoreApplication> &app) {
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
    static int argc = 1;
    static char name[] = "tessmar-cli";
    static char *argv[] = {name, nullptr};
    app = std::make_unique<QCoreApplication>(argc, argv);
    // Qt sets the C library's locale from the environment; the tool's
    // numbers are written the same in every locale, so it is put back.
    std::setlocale(LC_ALL, "C");
    i18n::InstallCatalogue(*app, *language);
    return std::nullopt;
}

} // namespace tessmar::cli
