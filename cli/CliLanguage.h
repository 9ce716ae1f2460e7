// The language of tessmar-cli: --lang CODE (or --lang=CODE) anywhere on the
// command line, before or after the command, the last one counting; without
// it the environment's TESSMAR_LANG; without either no catalogue is loaded
// and every text is shown as it is written in the sources.
#pragma once

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessmar::cli {

// Takes every --lang out of `args` and installs the catalogue chosen (the
// catalogues need an application object, kept in `app`). On an unknown
// language returns exit status 2 after the message listing those known.
std::optional<int> ChooseLanguage(std::vector<std::string> &args,
                                  std::unique_ptr<QCoreApplication> &app);

} // namespace tessmar::cli
