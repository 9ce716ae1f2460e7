// The text a fitted value gets in the window's narrow fields: five
// significant digits, which is what a field shows whole and more than any
// fit of measured data determines (the report keeps every digit).
//   depth, meV:        "45.179", "160.21", "0.51234"
//   density, cm^-3:    "4.7348E14", "1E16" (E-notation as the classic
//                      fields are typed, trailing zeros dropped)
// Both read back with StrToFloat to within half a unit of the fifth digit.
#pragma once

#include <string>

namespace tessmar::ui {

inline constexpr int kFieldDigits = 5;

std::string DepthFieldText(double meV);
std::string DensityFieldText(double cm3);

} // namespace tessmar::ui
