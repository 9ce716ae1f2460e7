// The errors that a user action can raise and that reach the application's
// error box: a text that is not a number, and the floating-point faults that
// the program reports instead of carrying special values on.
#pragma once

#include <stdexcept>
#include <string>

namespace tessmar {

// Base of every error that the window layer shows in its error box. The
// message is the exact text the user sees (before the box adds its full stop).
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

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
