#include "FieldText.h"

#include <cstdio>
#include <cstdlib>

namespace tessmar::ui {

namespace {

// Drops the zeros at the end of a decimal fraction, and its point if
// nothing is left after it: "1.5000" -> "1.5", "2.0000" -> "2".
std::string WithoutTrailingZeros(std::string mantissa) {
    if (mantissa.find('.') == std::string::npos) return mantissa;
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return mantissa;
}

} // namespace

std::string DepthFieldText(double meV) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", kFieldDigits, meV);
    return buffer;
}

std::string DensityFieldText(double cm3) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*E", kFieldDigits - 1, cm3);
    const std::string text = buffer;
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return text; // inf or nan: not a fitted value, shown as it is
    const int exponent = std::atoi(text.c_str() + e + 1);
    return WithoutTrailingZeros(text.substr(0, e)) + "E" + std::to_string(exponent);
}

} // namespace tessmar::ui
