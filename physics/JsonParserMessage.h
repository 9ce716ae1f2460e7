// What the JSON parser (nlohmann::json) says of a syntax error, as a
// catalogue text: its sentences have a fixed form ("parse error at line 2,
// column 21: syntax error while parsing object separator - unexpected
// number literal; expected ':'"), built from a small set of phrases, so
// the message is taken apart into those phrases and each is looked up in
// the catalogue; so is "number overflow parsing '1e400'", said of a number
// beyond its doubles. Internal to ExtendedJson.cpp.
#pragma once

#include <string>

#include "MessageText.h"

namespace tessmar::physics {

// The parser's message, the text it last read already quoted: a catalogue
// text whose source text, arguments in place, is `what` byte for byte. A
// phrase the catalogue does not know stays as the parser wrote it; a
// message of another form is returned as a plain text.
MessageArgument JsonParserMessage(const std::string &what);

} // namespace tessmar::physics
