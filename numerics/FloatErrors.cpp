#include "FloatErrors.h"

#include <cstddef>
#include <string_view>

#include "Messages.h"

namespace tessmar {

namespace {

// Length in bytes of the UTF-8 character that starts at text[i], or 0 when
// the bytes there are no valid UTF-8 character.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    else
        return 0;
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
    return length;
}

} // namespace

std::string ShownInMessage(std::string_view text) {
    static const char *const kHex = "0123456789ABCDEF";
    std::string shown;
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < text.size() && characters < kShownCharacters) {
        const std::size_t length = Utf8Length(text, i);
        const auto lead = static_cast<unsigned char>(text[i]);
        // A C1 control (U+0080 to U+009F) is obeyed by some terminals as an
        // escape sequence, as a C0 control is: both bytes are shown.
        const bool c1 =
            length == 2 && lead == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
        if (length == 0 || lead < 0x20 || lead == 0x7f || c1) {
            // A control byte or a byte that is no text: shown as \xNN.
            for (std::size_t k = 0; k < (c1 ? 2u : 1u); ++k) {
                const auto byte = static_cast<unsigned char>(text[i + k]);
                shown += "\\x";
                shown += kHex[byte >> 4];
                shown += kHex[byte & 0xf];
            }
            i += c1 ? 2 : 1;
        } else {
            shown.append(text.substr(i, length));
            i += length;
        }
        ++characters;
    }
    if (i < text.size()) shown += "\u2026";
    return shown;
}

MessageArgument ReasonOf(const Error &error) {
    if (error.message() != nullptr) return *error.message();
    return std::string(error.what());
}

ConvertError::ConvertError(const std::string &text)
    : Error(MessageText{msg::kContext, msg::kNotANumberFormat, {ShownInMessage(text)}}),
      text_(text) {}
InvalidOpError::InvalidOpError() : Error(MessageText{msg::kContext, msg::kInvalidOp, {}}) {}
ZeroDivideError::ZeroDivideError() : Error(MessageText{msg::kContext, msg::kZeroDivide, {}}) {}
OverflowError::OverflowError() : Error(MessageText{msg::kContext, msg::kOverflow, {}}) {}
TruncatedDataError::TruncatedDataError()
    : Error(MessageText{msg::kContext, msg::kDataEndsEarly, {}}) {}

} // namespace tessmar
