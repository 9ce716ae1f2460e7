// A text shown to the user, kept as its id and its arguments until it is
// shown: the engine has no language of its own, so it raises an error as
// the source text of the catalogue (context + source) and the values that
// fill it, and the layer that shows it looks the source up in the
// catalogue of the chosen language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a literal for lupdate, which reads the sources as text; the
// definition is Qt's own, so a file that includes both builds without a
// clash.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tessmar {

// `pattern` with %1 ... %9 replaced by args[0] ... args[8] in one pass (an
// argument that holds "%2" stays as it is); a marker without an argument
// stays as written.
std::string SubstituteArguments(std::string_view pattern, const std::vector<std::string> &args);

struct MessageText {
    const char *context; // the catalogue's context, e.g. "tessmar"
    const char *source;  // the source text, with %1, %2 ... for the arguments
    std::vector<std::string> args;

    // The source text with the arguments in place: what the program shows
    // when no catalogue is loaded.
    std::string Render() const { return SubstituteArguments(source, args); }
};

} // namespace tessmar
