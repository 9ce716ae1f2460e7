// The tool's side of the catalogue module (language/CatalogueModule.h):
// found beside the tool or in <prefix>/lib/tessmar, loaded only when a
// language is chosen, and asked for each text shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessmar::cli {

// Loads the module and installs the catalogues of `code`; the reason, in
// English, when it cannot.
std::optional<std::string> LoadCatalogueModule(std::string_view code);

// The text of `source` in the loaded language; `source` itself when no
// language was chosen.
const char *TranslatedPattern(const char *context, const char *source);

} // namespace tessmar::cli
