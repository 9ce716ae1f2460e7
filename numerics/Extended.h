// The two places where an extended-precision value leaves the x87 register
// format: a store into a double field and a conversion to a 32-bit integer.
// Both report the faults that the arithmetic environment would trap on;
// everything else (underflow, NaN flowing through a comparison) stays quiet.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "FloatErrors.h"

namespace tessmar {

// The classic results depend on the x87 extended format: a 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision needs the x87 80-bit long double");

inline constexpr long double kExtendedInfinity = std::numeric_limits<long double>::infinity();

// The x87 control word must select a 64-bit significand and rounding to
// nearest; a library or an embedding program may have changed it. True
// when it does.
inline bool ExtendedPrecisionInForce() {
#if defined(__x86_64__) || defined(__i386__)
    std::uint16_t control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    constexpr std::uint16_t kPrecisionMask = 0x0300, kPrecision64 = 0x0300;
    constexpr std::uint16_t kRoundingMask = 0x0c00, kRoundNearest = 0x0000;
    return (control & kPrecisionMask) == kPrecision64 && (control & kRoundingMask) == kRoundNearest;
#else
    return false;
#endif
}

// Round to the nearest double. A finite value too large for a double raises
// the overflow error; denormals and zero come out silently.
inline double StoreDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) throw OverflowError();
    return stored;
}

// Truncate toward zero; nothing for a value outside the 32-bit range or NaN.
inline std::optional<std::int32_t> TryTruncToInt32(long double value) {
    const long double truncated = std::trunc(value);
    if (!(truncated >= -2147483648.0L && truncated <= 2147483647.0L)) return std::nullopt;
    return static_cast<std::int32_t>(truncated);
}

// Truncate toward zero. A value outside the 32-bit range, or NaN, is an
// invalid operation.
inline std::int32_t TruncToInt32(long double value) {
    const auto truncated = TryTruncToInt32(value);
    if (!truncated) throw InvalidOpError();
    return *truncated;
}

} // namespace tessmar
