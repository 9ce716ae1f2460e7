// The errors that a user action can raise and that reach the application's
// error box: a text that is not a number, and the floating-point faults that
// the program reports instead of carrying special values on.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "MessageText.h"

namespace tessmar {

// A text as a message quotes it: the error box lays a message out whole, so
// a line of megabytes from a broken file would keep it busy for minutes and
// a NUL would end it early. At most kShownCharacters characters, "…" when
// cut; control bytes and bytes that are no UTF-8 text shown as \xNN.
inline constexpr std::size_t kShownCharacters = 100;
std::string ShownInMessage(std::string_view text);

// Base of every error that the window layer shows in its error box. what()
// is the exact text the user sees without a catalogue (before the box adds
// its full stop); an error raised from a catalogue text also carries its id
// and arguments, so that the layer showing it can translate it.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
    explicit Error(MessageText message)
        : std::runtime_error(message.Render()), message_(std::move(message)) {}

    // The catalogue text of the error; nullptr for an error made of a plain text.
    const MessageText *message() const { return message_ ? &*message_ : nullptr; }

  private:
    std::optional<MessageText> message_;
};

// An error as an argument of another message: its catalogue text when it
// has one, its own text otherwise.
MessageArgument ReasonOf(const Error &error);

// A text that should hold a number and does not.
class ConvertError : public Error {
  public:
    explicit ConvertError(const std::string &text);
    const std::string &text() const { return text_; }

  private:
    std::string text_;
};

class InvalidOpError : public Error {
  public:
    InvalidOpError();
};

class ZeroDivideError : public Error {
  public:
    ZeroDivideError();
};

class OverflowError : public Error {
  public:
    OverflowError();
};

// The data rows of a result file end before the rows its first line announces.
class TruncatedDataError : public Error {
  public:
    TruncatedDataError();
};

} // namespace tessmar
