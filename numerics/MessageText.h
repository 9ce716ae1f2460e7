// A text shown to the user, kept as its id and its arguments until it is
// shown: the engine has no language of its own, so it raises an error as
// the source text of the catalogue (context + source) and the values that
// fill it, and the layer that shows it looks the source up in the
// catalogue of the chosen language.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a literal for lupdate, which reads the sources as text; the
// definition is Qt's own, so a file that includes both builds without a
// clash.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tessmar {

// The catalogue context of the engine's own messages (physics, model,
// results, handlers): each source text there is marked
// QT_TRANSLATE_NOOP("tessmar", "...").
inline constexpr const char *kEngineContext = "tessmar";

// `pattern` with %1 ... %9 replaced by args[0] ... args[8] in one pass (an
// argument that holds "%2" stays as it is); a marker without an argument
// stays as written.
std::string SubstituteArguments(std::string_view pattern, const std::vector<std::string> &args);

struct MessageText;

// One value that fills a marker: a plain text shown as it is (a number, a
// name, a file), or a message of its own, translated with the one it is in
// (the reason inside "material file 'x': <reason>").
class MessageArgument {
  public:
    MessageArgument(std::string text) : text_(std::move(text)) {}
    MessageArgument(const char *text) : text_(text) {}
    MessageArgument(MessageText message);

    // The message, or nullptr for a plain text.
    const MessageText *message() const { return message_.get(); }
    const std::string &text() const { return text_; }

  private:
    std::string text_;
    std::shared_ptr<const MessageText> message_;
};

struct MessageText {
    const char *context; // the catalogue's context, e.g. "tessmar"
    const char *source;  // the source text, with %1, %2 ... for the arguments
    std::vector<MessageArgument> args;

    // The source text with the arguments in place (their own source texts
    // for those that are messages): what the program shows when no
    // catalogue is loaded.
    std::string Render() const;
};

// An engine message: `source` must be marked QT_TRANSLATE_NOOP("tessmar", ...).
inline MessageText EngineMessage(const char *source, std::vector<MessageArgument> args = {}) {
    return MessageText{kEngineContext, source, std::move(args)};
}

} // namespace tessmar
