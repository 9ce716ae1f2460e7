#include "FloatErrors.h"

#include "Messages.h"

namespace tessmar {

namespace {
std::string NotANumberMessage(const std::string &text) {
    std::string format = msg::kNotANumberFormat;
    const auto at = format.find("%s");
    return format.replace(at, 2, text);
}
} // namespace

ConvertError::ConvertError(const std::string &text) : Error(NotANumberMessage(text)), text_(text) {}
InvalidOpError::InvalidOpError() : Error(msg::kInvalidOp) {}
ZeroDivideError::ZeroDivideError() : Error(msg::kZeroDivide) {}
OverflowError::OverflowError() : Error(msg::kOverflow) {}
TruncatedDataError::TruncatedDataError() : Error(msg::kDataEndsEarly) {}

} // namespace tessmar
