// Any text into the text-to-number conversion: it either gives a finite
// value or raises ConvertError, and what it accepts follows the grammar.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Extended.h"
#include "FloatErrors.h"
#include "NumberText.h"

using namespace tessmar;

namespace {

// Only these characters can make up a number; any other rules a text out.
bool OnlyNumberCharacters(std::string_view text) {
    for (char c : text)
        if (std::string_view(" +-.0123456789eE").find(c) == std::string_view::npos) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    long double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const ConvertError &error) {
        if (error.text() != text) std::abort(); // the message names the whole text
        return 0;
    }
    if (!std::isfinite(value)) std::abort();
    if (!OnlyNumberCharacters(text)) std::abort();

    // A stored value written with 17 digits reads back as the same double,
    // through the extended conversion and the store.
    double stored = 0;
    try {
        stored = StoreDouble(value);
    } catch (const OverflowError &) {
        return 0;
    }
    if (StoreDouble(StrToFloat(FormatRoundTrip(stored))) != stored) std::abort();
    // The display form and the header form are numbers again.
    StrToFloat(FloatToStr(stored));
    StrToFloat(FormatHeaderNumber(stored));
    return 0;
}
