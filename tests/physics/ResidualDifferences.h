// Central differences of a fit's residuals, each point solved again: what
// the Jacobian of FitResiduals is checked against.
#pragma once

#include <vector>

#include "FitResiduals.h"

namespace tessmar::physics::test {

// The step h of the differences, in the fit's coordinates (meV; ln cm^-3),
// and how far (relative) the Jacobian may lie from them: the Jacobian's own
// differences and these err by some 1e-9.
constexpr long double kCoordinateStep = 1e-4L;
constexpr long double kDifferenceTolerance = 1e-6L;

// (r_i(theta + h e_j) - r_i(theta - h e_j)) / 2h for every row i.
inline std::vector<long double> ResidualDifferences(FitResiduals &residuals,
                                                    const std::vector<long double> &theta,
                                                    std::size_t j, long double h) {
    std::vector<long double> up = theta, down = theta;
    up[j] += h;
    down[j] -= h;
    const FitEvaluation eu = residuals.Evaluate(up, false);
    const FitEvaluation ed = residuals.Evaluate(down, false);
    std::vector<long double> slopes;
    for (std::size_t i = 0; i < eu.residuals.size(); ++i)
        slopes.push_back((eu.residuals[i] - ed.residuals[i]) / (2 * h));
    return slopes;
}

} // namespace tessmar::physics::test
