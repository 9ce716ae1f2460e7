#include "FloatErrors.h"

#include <cstddef>

#include "Messages.h"

namespace tessmar {

namespace {

// The error box takes the message as a C string and lays it out whole: a NUL
// byte would end the message inside the text, and a header line of megabytes
// from a broken file would keep the box busy for minutes. So the message
// shows NUL as U+FFFD and at most the first 100 bytes of the text, cut
// between UTF-8 characters, with "..." for the rest. text() keeps it all.
constexpr std::size_t kShownTextBytes = 100;

std::string ShownText(const std::string &text) {
    std::size_t length = text.size();
    const bool cut = length > kShownTextBytes;
    if (cut) {
        length = kShownTextBytes;
        for (int back = 0; back < 3 && (static_cast<unsigned char>(text[length]) & 0xc0) == 0x80;
             ++back)
            --length;
    }
    std::string shown;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '\0')
            shown += "\xef\xbf\xbd";
        else
            shown += text[i];
    }
    if (cut) shown += "...";
    return shown;
}

std::string NotANumberMessage(const std::string &text) {
    std::string format = msg::kNotANumberFormat;
    const auto at = format.find("%s");
    return format.replace(at, 2, ShownText(text));
}

} // namespace

ConvertError::ConvertError(const std::string &text) : Error(NotANumberMessage(text)), text_(text) {}
InvalidOpError::InvalidOpError() : Error(msg::kInvalidOp) {}
ZeroDivideError::ZeroDivideError() : Error(msg::kZeroDivide) {}
OverflowError::OverflowError() : Error(msg::kOverflow) {}
TruncatedDataError::TruncatedDataError() : Error(msg::kDataEndsEarly) {}

} // namespace tessmar
