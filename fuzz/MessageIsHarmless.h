// What every error message that quotes an input must be, whatever bytes the
// input held: no control byte that a terminal would act on, and a length
// bounded by the quoting, not by the input.
#pragma once

#include <cstdlib>
#include <string_view>

namespace tessmar::fuzz {

// A message of several quoted parts stays well below this.
inline constexpr std::size_t kLongestMessage = 2000;

inline void RequireHarmless(std::string_view message) {
    if (message.size() > kLongestMessage) std::abort();
    for (std::size_t i = 0; i < message.size(); ++i) {
        const auto byte = static_cast<unsigned char>(message[i]);
        if (byte < 0x20 || byte == 0x7f) std::abort();
        // C1 controls (U+0080 to U+009F) as UTF-8: C2 80 to C2 9F.
        if (byte == 0xc2 && i + 1 < message.size()) {
            const auto next = static_cast<unsigned char>(message[i + 1]);
            if (next >= 0x80 && next <= 0x9f) std::abort();
        }
    }
}

} // namespace tessmar::fuzz
