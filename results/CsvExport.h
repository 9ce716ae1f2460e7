// The held results as CSV, for spreadsheets and scripts.
#pragma once

#include <string>

#include "ResultSeries.h"

namespace tessmar {

// Header "T_K,EF_eV,n_cm3,p_cm3", then one line per point with every value in
// 17 significant digits, so that each double reads back unchanged; a density
// below the range of a double with the 21 digits of extended precision and
// its true exponent (3.2e-1458). LF line ends.
std::string FormatCsv(const ResultSeries &results);

// The header's and one point's line of that CSV, without the line end.
inline constexpr const char *kCsvHeader = "T_K,EF_eV,n_cm3,p_cm3";
void AppendCsvRow(std::string &out, const ResultPoint &point);

} // namespace tessmar
