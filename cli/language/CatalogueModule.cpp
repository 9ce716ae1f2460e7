// The module tessmar-cli loads when a language is chosen: Qt's application
// object and the embedded catalogues, behind a plain C interface.
#include "CatalogueModule.h"

#include <QCoreApplication>
#include <clocale>
#include <map>
#include <string>
#include <utility>

#include "Catalogue.h"
#include "Language.h"

namespace {

// Made once and never destroyed: at the process's exit Qt's own statics may
// already be gone when a static object's destructor would run, and the
// catalogues are wanted until the last message anyway.
QCoreApplication *gApplication = nullptr;

// Every text handed out, kept for the process's life so that the pointers
// the tool holds stay valid.
std::map<std::pair<std::string, std::string>, std::string> &Answers() {
    static std::map<std::pair<std::string, std::string>, std::string> answers;
    return answers;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int tessmar_load_catalogue(const char *code) {
    try {
        const auto language = tessmar::i18n::ParseLanguage(code);
        if (!language) return -1;
        static int argc = 1;
        static char name[] = "tessmar-cli";
        static char *argv[] = {name, nullptr};
        if (gApplication == nullptr) gApplication = new QCoreApplication(argc, argv);
        // Qt sets the C library's locale from the environment; the tool's
        // numbers are written the same in every locale, so it is put back.
        std::setlocale(LC_ALL, "C");
        tessmar::i18n::InstallCatalogue(*gApplication, *language);
        return 0;
    } catch (...) {
        return -1;
    }
}

extern "C" __attribute__((visibility("default"))) const char *
tessmar_translate(const char *context, const char *source) {
    try {
        auto key = std::make_pair(std::string(context), std::string(source));
        auto found = Answers().find(key);
        if (found == Answers().end()) {
            const std::string text = QCoreApplication::translate(context, source).toStdString();
            found = Answers().emplace(std::move(key), text).first;
        }
        return found->second.c_str();
    } catch (...) {
        return source;
    }
}
