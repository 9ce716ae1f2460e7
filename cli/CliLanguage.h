// The language of tessmar-cli: --lang CODE (or --lang=CODE) anywhere on the
// command line, before or after the command, the last one counting; without
// it the environment's TESSMAR_LANG; without either no catalogue is loaded
// and every text is shown as it is written in the sources.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessmar::cli {

// Takes every --lang out of `args` and loads the catalogue chosen. On an
// unknown language returns exit status 2 after the message listing those
// known; when the catalogues cannot be loaded, status 4 after the reason.
std::optional<int> ChooseLanguage(std::vector<std::string> &args);

} // namespace tessmar::cli
