#include "CatalogueLoader.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "language/CatalogueModule.h"

namespace tessmar::cli {

namespace {

TessmarTranslate gTranslate = nullptr;

// Where the module may lie: beside the tool (the build), then in the
// installed layout's library folder.
std::filesystem::path FindModule() {
    std::error_code failed;
    const auto tool = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return TESSMAR_CLI_CATALOGUE_MODULE;
    const auto folder = tool.parent_path();
    for (const auto &candidate : {folder / TESSMAR_CLI_CATALOGUE_MODULE,
                                  folder / ".." / "lib" / "tessmar" / TESSMAR_CLI_CATALOGUE_MODULE})
        if (std::filesystem::exists(candidate, failed)) return candidate;
    return folder / TESSMAR_CLI_CATALOGUE_MODULE;
}

} // namespace

std::optional<std::string> LoadCatalogueModule(std::string_view code) {
    const std::filesystem::path module = FindModule();
    void *handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::string("cannot load the message catalogues: ") + dlerror();
    const auto load =
        reinterpret_cast<TessmarLoadCatalogue>(dlsym(handle, TESSMAR_LOAD_CATALOGUE_SYMBOL));
    const auto translate =
        reinterpret_cast<TessmarTranslate>(dlsym(handle, TESSMAR_TRANSLATE_SYMBOL));
    if (load == nullptr || translate == nullptr)
        return "cannot load the message catalogues: " + module.string() + " is not the tool's";
    const std::string language(code);
    if (load(language.c_str()) != 0)
        return "cannot load the message catalogues of '" + language + "'";
    gTranslate = translate;
    return std::nullopt;
}

const char *TranslatedPattern(const char *context, const char *source) {
    return gTranslate != nullptr ? gTranslate(context, source) : source;
}

} // namespace tessmar::cli
