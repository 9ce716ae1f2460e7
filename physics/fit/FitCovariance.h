// The covariance of least-squares estimates from the Jacobian of the
// weighted residuals at the minimum:
//   C = (J^T J)^-1
// in the coordinates the fit moves (FitParameters.h). It is worked out from
// the singular value decomposition of J with each column scaled to unit
// length (GSL, in double), so that a column of ln N beside one of a depth
// does not spoil the condition:
//   J = U S V^T D,  C = D^-1 V S^-2 V^T D^-1.
// A singular value below kRankTolerance times the largest is a direction
// the data do not fix: every parameter with a component above
// kNullComponent along it, and every parameter whose column is zero, is
// undetermined and gets an infinite variance; the others are computed from
// the directions that are fixed.
#pragma once

#include <vector>

#include "FitJacobian.h"

namespace tessmar::physics {

inline constexpr long double kRankTolerance = 1e-10L;
inline constexpr long double kNullComponent = 1e-3L;

struct FitCovariance {
    std::vector<std::vector<long double>> matrix; // C[j][k]; +inf on an undetermined diagonal
    std::vector<bool> determined;
};

// `jacobian` is J[i][j] with at least as many rows as columns.
FitCovariance CovarianceOf(const FitJacobian &jacobian);

// C[j][k] / sqrt(C[j][j] C[k][k]); 1 on the diagonal; NaN where either
// parameter is undetermined.
std::vector<std::vector<long double>> CorrelationOf(const FitCovariance &covariance);

} // namespace tessmar::physics
