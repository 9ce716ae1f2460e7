// What `tessmar-cli fit` prints: the fit as a table for a reader, or as
// JSON for a script.
#pragma once

#include <cstddef>
#include <string>

#include "ModelFit.h"

namespace tessmar::cli {

// The estimates with their standard errors and starts, chi2, the
// correlations, the residuals and the warnings. `model` names the
// calculation model in a line ("accurate · boltzmann · si"). At most
// `residualRows` residuals are listed, spread evenly over the data (every
// k-th point, the table saying so); 0 leaves the residuals out.
inline constexpr std::size_t kAllResiduals = static_cast<std::size_t>(-1);
std::string FitTable(const physics::FitResult &fit, const std::string &model,
                     long double hallFactor, std::size_t residualRows = kAllResiduals);

// {"parameters": {"ed1": {"value": …, "sigma": …}, …},
//  "correlation": {"ed1": {"nd1": …, …}, …}, "chi2": …, "dof": …,
//  "reduced_chi2": …, "converged": true|false,
//  "residuals": [{"T_K": …, "measured": …, "model": …}, …], "warnings": […]}
// Keys in that order; each parameter's correlations with the others. A
// standard error or correlation that is not a finite number is null.
// "measured" is r n_H.
std::string FitJson(const physics::FitResult &fit);

} // namespace tessmar::cli
