// The command-line tool's own texts (help, errors, warnings, reports): the
// catalogue's context "tessmar-cli", each source text marked
// QT_TRANSLATE_NOOP("tessmar-cli", "...") where it is written. They are
// shown in the language chosen with --lang or TESSMAR_LANG, and as their
// source texts when none is chosen.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "MessageText.h"

namespace tessmar::cli {

inline constexpr const char *kCliContext = "tessmar-cli";

// The tool's text `source` in the chosen language, with %1, %2 ... filled.
std::string CliText(const char *source, std::vector<MessageArgument> args = {});

// As the tool shows an engine message or an error.
std::string Shown(const MessageText &message);
std::string Shown(const std::exception &error);

} // namespace tessmar::cli
