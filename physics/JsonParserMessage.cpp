#include "JsonParserMessage.h"

#include <optional>
#include <string_view>

namespace tessmar::physics {

namespace {

// The parser's phrases: what it was parsing, the tokens it names, and what
// its lexer says of a malformed token (but for the control characters, which
// have a form of their own below).
constexpr const char *kPhrases[] = {
    QT_TRANSLATE_NOOP("tessmar", "value"),
    QT_TRANSLATE_NOOP("tessmar", "object"),
    QT_TRANSLATE_NOOP("tessmar", "object key"),
    QT_TRANSLATE_NOOP("tessmar", "object separator"),
    QT_TRANSLATE_NOOP("tessmar", "array"),
    QT_TRANSLATE_NOOP("tessmar", "true literal"),
    QT_TRANSLATE_NOOP("tessmar", "false literal"),
    QT_TRANSLATE_NOOP("tessmar", "null literal"),
    QT_TRANSLATE_NOOP("tessmar", "string literal"),
    QT_TRANSLATE_NOOP("tessmar", "number literal"),
    QT_TRANSLATE_NOOP("tessmar", "end of input"),
    QT_TRANSLATE_NOOP("tessmar", "'[', '{', or a literal"),
    QT_TRANSLATE_NOOP("tessmar", "unknown token"),
    QT_TRANSLATE_NOOP("tessmar", "invalid literal"),
    QT_TRANSLATE_NOOP("tessmar", "invalid string: missing closing quote"),
    QT_TRANSLATE_NOOP("tessmar", "invalid string: ill-formed UTF-8 byte"),
    QT_TRANSLATE_NOOP("tessmar", "invalid string: forbidden character after backslash"),
    QT_TRANSLATE_NOOP("tessmar", "invalid string: '\\u' must be followed by 4 hex digits"),
    QT_TRANSLATE_NOOP(
        "tessmar", "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"),
    QT_TRANSLATE_NOOP("tessmar",
                      "invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF"),
    QT_TRANSLATE_NOOP("tessmar", "invalid number; expected digit after '-'"),
    QT_TRANSLATE_NOOP("tessmar", "invalid number; expected digit after '.'"),
    QT_TRANSLATE_NOOP("tessmar", "invalid number; expected digit after exponent sign"),
    QT_TRANSLATE_NOOP("tessmar", "invalid BOM; must be 0xEF 0xBB 0xBF if given"),
};

// The tokens the parser names that are no words (those that are, "end of
// input", are phrases above).
constexpr std::string_view kSymbolTokens[] = {
    "'['", "'{'", "']'", "'}'", "':'", "','", "<uninitialized>", "<parse error>"}; // not shown

// A phrase of the parser: its catalogue text, or the phrase as it is.
MessageArgument Phrase(std::string_view text) {
    for (const char *phrase : kPhrases)
        if (text == phrase) return EngineMessage(phrase);
    return std::string(text);
}

// "invalid string: control character U+0000 (NUL) must be escaped to \u0000"
// and those with a short escape too: "... to \u000A or \n".
MessageArgument LexerPhrase(std::string_view text) {
    constexpr std::string_view kControl =
        "invalid string: control character ";                     // not shown: matched
    constexpr std::string_view kEscaped = " must be escaped to "; // not shown: matched
    const std::size_t escaped = text.find(kEscaped);
    if (!text.starts_with(kControl) || escaped == std::string_view::npos) return Phrase(text);
    const std::string character(text.substr(kControl.size(), escaped - kControl.size()));
    const std::string_view to = text.substr(escaped + kEscaped.size());
    constexpr std::string_view kOr = " or ";
    if (const std::size_t split = to.find(kOr); split != std::string_view::npos)
        return EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "invalid string: control character %1 must be escaped to %2 or %3"),
            {character, std::string(to.substr(0, split)),
             std::string(to.substr(split + kOr.size()))});
    return EngineMessage(
        QT_TRANSLATE_NOOP("tessmar", "invalid string: control character %1 must be escaped to %2"),
        {character, std::string(to)});
}

// What follows "syntax error ... - ": the lexer's complaint with the text
// last read, or the token found; then, if given, the token expected.
std::optional<MessageArgument> Fault(std::string_view text) {
    constexpr std::string_view kLastRead = "; last read: '"; // not shown: matched
    constexpr std::string_view kExpected = "; expected ";    // not shown: matched
    constexpr std::string_view kUnexpected = "unexpected ";  // not shown: matched
    std::optional<MessageArgument> fault;
    std::string_view rest;
    if (const std::size_t read = text.find(kLastRead); read != std::string_view::npos) {
        // The text read is quoted and may hold anything, "'; expected " too:
        // the parser's own ending names one of its tokens.
        const std::size_t start = read + kLastRead.size();
        std::size_t end = text.size() - 1;
        const auto endsWith = [&](std::string_view token) {
            const std::string ending = "'" + std::string(kExpected) + std::string(token);
            if (text.size() >= start + ending.size() && text.ends_with(ending))
                end = text.size() - ending.size();
        };
        for (const char *phrase : kPhrases)
            endsWith(phrase);
        for (const std::string_view token : kSymbolTokens)
            endsWith(token);
        if (end < start || text[end] != '\'') return std::nullopt;
        fault = EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "%1; last read: '%2'"),
            {LexerPhrase(text.substr(0, read)), std::string(text.substr(start, end - start))});
        rest = text.substr(end + 1);
    } else if (text.starts_with(kUnexpected)) {
        const std::size_t expected = text.find(kExpected);
        const std::size_t end = expected == std::string_view::npos ? text.size() : expected;
        fault = EngineMessage(QT_TRANSLATE_NOOP("tessmar", "unexpected %1"),
                              {Phrase(text.substr(kUnexpected.size(), end - kUnexpected.size()))});
        rest = text.substr(end);
    } else {
        return std::nullopt;
    }
    if (rest.empty()) return fault;
    if (!rest.starts_with(kExpected)) return std::nullopt;
    return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1; expected %2"),
                         {*fault, Phrase(rest.substr(kExpected.size()))});
}

// "syntax error while parsing <context> - <fault>" or "syntax error - <fault>".
std::optional<MessageArgument> SyntaxError(std::string_view text) {
    constexpr std::string_view kWhile = "syntax error while parsing "; // not shown: matched
    constexpr std::string_view kPlain = "syntax error - ";             // not shown: matched
    constexpr std::string_view kDash = " - ";
    if (text.starts_with(kPlain)) {
        const auto fault = Fault(text.substr(kPlain.size()));
        if (!fault) return std::nullopt;
        return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "syntax error - %1"), {*fault});
    }
    const std::size_t dash = text.find(kDash);
    if (!text.starts_with(kWhile) || dash == std::string_view::npos) return std::nullopt;
    const auto fault = Fault(text.substr(dash + kDash.size()));
    if (!fault) return std::nullopt;
    return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "syntax error while parsing %1 - %2"),
                         {Phrase(text.substr(kWhile.size(), dash - kWhile.size())), *fault});
}

} // namespace

MessageArgument JsonParserMessage(const std::string &what) {
    constexpr std::string_view kAtLine = "parse error at line ";        // not shown: matched
    constexpr std::string_view kOverflow = "number overflow parsing '"; // not shown: matched
    constexpr std::string_view kColumn = ", column ";
    // A number beyond the parser's doubles has no position.
    if (what.starts_with(kOverflow) && what.ends_with('\'') && what.size() > kOverflow.size())
        return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "number overflow parsing '%1'"),
                             {what.substr(kOverflow.size(), what.size() - kOverflow.size() - 1)});
    if (!what.starts_with(kAtLine)) return what;
    const std::size_t comma = what.find(kColumn, kAtLine.size());
    const std::size_t colon = what.find(": ", kAtLine.size());
    if (comma == std::string::npos || colon == std::string::npos || colon < comma) return what;
    const std::size_t column = comma + kColumn.size();
    const std::string detail = what.substr(colon + 2);
    const auto syntax = SyntaxError(detail);
    return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "parse error at line %1, column %2: %3"),
                         {what.substr(kAtLine.size(), comma - kAtLine.size()),
                          what.substr(column, colon - column),
                          syntax ? *syntax : MessageArgument(detail)});
}

} // namespace tessmar::physics
