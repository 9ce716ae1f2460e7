// The JSON of the physics layer's own small files, a material and a dopant:
// one object read into a small tree whose numbers keep the extended value of
// their text, and numbers written back as the shortest text that reads back
// to that same extended value, so that writing and reading give a value back
// bit for bit.
//
// Internal to the physics layer (MaterialFile.cpp, DopantFile.cpp): the
// layers above read and write materials and dopants through MaterialFile.h
// and DopantFile.h, never through this tree.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MessageText.h"

namespace tessmar::physics {

struct JsonValue {
    // Null and binary values, and containers not kept (see JsonRules), are
    // Other.
    enum class Kind { Number, String, Boolean, Object, List, Other };
    Kind kind = Kind::Other;
    long double number = 0;                                // Number
    std::string text;                                      // String
    bool flag = false;                                     // Boolean
    std::map<std::string, JsonValue, std::less<>> members; // Object
    std::vector<JsonValue> items;                          // List
};

// Containers are kept down to this depth (1 the top-level object, 2 a
// value of one of its keys, 3 a value inside that): no file of the layer
// needs more.
inline constexpr std::size_t kJsonKeptDepth = 3;

// What the two files' readers do differently.
struct JsonRules {
    // What the reader was given, named in "the <whole> must hold one JSON
    // object { ... }" when it holds a list or a bare value: a catalogue
    // text, QT_TRANSLATE_NOOP("tessmar", "file").
    const char *whole = "file";
    // A container deeper than kJsonKeptDepth: refused ("key "k" nests too
    // deep"), or read through and kept as Other, so that a deeply nested
    // text costs no memory either way.
    bool refuseDeeper = false;
    // An object or list inside a list: kept, or kept as Other (a list of
    // numbers has no use for it, and its keys are then not checked).
    bool containersInLists = true;
    // A parser error that is no syntax error (a number beyond the parser's
    // doubles) is prefixed with the key it was given for, having no position.
    bool keyBeforeValueErrors = false;
};

// The top-level object of `text`, or the first problem found while reading
// it: a syntax error with its line and column, a key given twice within one
// object, a number beyond the extended range (with its key), a text that is
// not one object. Every part of the text a problem quotes goes through
// ShownInMessage. The problem is a catalogue text, but for what the parser
// says of a syntax error, in the parser's English.
struct JsonObjectRead {
    JsonValue object;
    std::optional<MessageArgument> problem; // nothing: read
};
JsonObjectRead ReadJsonObject(std::string_view text, const JsonRules &rules);

// The shortest text that reads back (StrToFloat) to the same extended value.
std::string ExtendedNumberText(long double value);

// A JSON string, with invalid UTF-8 replaced.
std::string JsonStringText(const std::string &value);

// An object of the given keys and already written values: one key per line
// when `indented` (a file of its own, ending in a line break), otherwise on
// one line with no spaces (a line of another file).
using JsonFields = std::vector<std::pair<const char *, std::string>>;
std::string JsonObjectText(const JsonFields &fields, bool indented);

} // namespace tessmar::physics
