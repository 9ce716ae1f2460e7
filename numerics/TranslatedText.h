// A message shown in a chosen language, made the same way by every front
// end: the pattern of the message looked up in that language's catalogue,
// and each argument that is a message of its own translated the same way
// (the reason inside "material file 'x': <reason>").
#pragma once

#include <exception>
#include <functional>
#include <string>

#include "MessageText.h"

namespace tessmar {

// One language's catalogue: the pattern for (context, source text), or the
// source text itself where the catalogue has no entry.
using PatternLookup = std::function<std::string(const char *context, const char *source)>;

std::string Translated(const MessageText &message, const PatternLookup &lookup);

// An error's text: the message a tessmar::Error carries, translated; any
// other exception's what() as it is.
std::string TranslatedError(const std::exception &error, const PatternLookup &lookup);

} // namespace tessmar
