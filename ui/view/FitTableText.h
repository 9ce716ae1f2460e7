// The texts of the fit dialog's tables. A value the fit did not determine
// (not a number, or beyond the doubles) is a dash: "nan" and "inf" mean
// nothing to the reader of the table.
#pragma once

#include <QString>

namespace tessmar::ui {

inline constexpr int kEstimateDigits = 5; // significant digits of a value
inline constexpr int kSigmaDigits = 2;    // and of its error
inline constexpr int kCorrelationDecimals = 3;

// "45.18"; "—".
QString EstimateText(long double value);

// "± 0.12"; "—（データから決まりません）" for an infinite error, which the fit
// gives a parameter that the data do not determine; "—" for no error at all.
QString SigmaText(long double sigma);

// "-0.982"; "—".
QString CorrelationText(long double r);

} // namespace tessmar::ui
