#include "FitCovariance.h"

#include <cmath>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_linalg.h>
#include <limits>
#include <memory>

#include "Extended.h"
#include "GslOwners.h"

namespace tessmar::physics {

namespace {

constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

} // namespace

FitCovariance CovarianceOf(const FitJacobian &jacobian) {
    const std::size_t rows = jacobian.size();
    const std::size_t columns = jacobian.columns();
    FitCovariance c{
        std::vector<std::vector<long double>>(columns, std::vector<long double>(columns, 0)),
        std::vector<bool>(columns, false)};

    // The columns that move the residuals at all, and their lengths.
    std::vector<std::size_t> live;
    std::vector<long double> length(columns, 0);
    for (std::size_t j = 0; j < columns; ++j) {
        long double sum = 0;
        for (std::size_t i = 0; i < rows; ++i)
            sum += jacobian[i][j] * jacobian[i][j];
        length[j] = std::sqrt(sum);
        if (length[j] > 0 && std::isfinite(length[j])) live.push_back(j);
    }

    const std::size_t k = live.size();
    if (k > 0 && rows >= k) {
        gsl_set_error_handler_off();
        const GslMatrix a(gsl_matrix_alloc(rows, k));
        const GslMatrix v(gsl_matrix_alloc(k, k));
        const GslVector s(gsl_vector_alloc(k));
        const GslVector work(gsl_vector_alloc(k));
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t l = 0; l < k; ++l)
                gsl_matrix_set(a.get(), i, l,
                               static_cast<double>(jacobian[i][live[l]] / length[live[l]]));
        if (gsl_linalg_SV_decomp(a.get(), v.get(), s.get(), work.get()) == GSL_SUCCESS) {
            const long double largest = gsl_vector_get(s.get(), 0);
            std::vector<bool> fixed(k, true);
            for (std::size_t d = 0; d < k; ++d) {
                if (gsl_vector_get(s.get(), d) > kRankTolerance * largest) continue;
                for (std::size_t l = 0; l < k; ++l)
                    if (std::fabs(gsl_matrix_get(v.get(), l, d)) > kNullComponent) fixed[l] = false;
            }
            for (std::size_t l = 0; l < k; ++l)
                c.determined[live[l]] = fixed[l];
            for (std::size_t l = 0; l < k; ++l)
                for (std::size_t m = 0; m < k; ++m) {
                    long double sum = 0;
                    for (std::size_t d = 0; d < k; ++d) {
                        const long double sv = gsl_vector_get(s.get(), d);
                        if (sv <= kRankTolerance * largest) continue;
                        sum += static_cast<long double>(gsl_matrix_get(v.get(), l, d)) *
                               gsl_matrix_get(v.get(), m, d) / (sv * sv);
                    }
                    c.matrix[live[l]][live[m]] = sum / (length[live[l]] * length[live[m]]);
                }
        }
    }
    for (std::size_t j = 0; j < columns; ++j)
        if (!c.determined[j]) c.matrix[j][j] = kExtendedInfinity;
    return c;
}

std::vector<std::vector<long double>> CorrelationOf(const FitCovariance &c) {
    const std::size_t n = c.matrix.size();
    std::vector<std::vector<long double>> r(n, std::vector<long double>(n, kNaN));
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t k = 0; k < n; ++k) {
            if (j == k) {
                r[j][k] = 1;
            } else if (c.determined[j] && c.determined[k]) {
                r[j][k] = c.matrix[j][k] / std::sqrt(c.matrix[j][j] * c.matrix[k][k]);
            }
        }
    return r;
}

} // namespace tessmar::physics
