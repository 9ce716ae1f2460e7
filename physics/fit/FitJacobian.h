// The Jacobian of a fit's residuals, J[i][j] = d r_i / d theta_j, held in
// one block row after row: a million points by a few parameters, without a
// heap block and its bookkeeping for every row.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tessmar::physics {

class FitJacobian {
  public:
    FitJacobian() = default;
    FitJacobian(std::size_t rows, std::size_t columns)
        : rows_(rows), columns_(columns), values_(rows * columns) {}

    std::size_t size() const { return rows_; } // the rows, one per point
    bool empty() const { return rows_ == 0; }
    std::size_t columns() const { return columns_; }

    std::span<long double> operator[](std::size_t row) {
        return {values_.data() + row * columns_, columns_};
    }
    std::span<const long double> operator[](std::size_t row) const {
        return {values_.data() + row * columns_, columns_};
    }

  private:
    std::size_t rows_ = 0, columns_ = 0;
    std::vector<long double> values_;
};

} // namespace tessmar::physics
