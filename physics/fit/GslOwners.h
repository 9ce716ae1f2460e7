// GSL's vectors and matrices owned as unique_ptr, freed with GSL's own
// functions when they go out of scope (an exception included).
#pragma once

#include <gsl/gsl_matrix.h>
#include <gsl/gsl_vector.h>
#include <memory>

namespace tessmar::physics {

struct GslMatrixFree {
    void operator()(gsl_matrix *m) const { gsl_matrix_free(m); }
};
struct GslVectorFree {
    void operator()(gsl_vector *v) const { gsl_vector_free(v); }
};
using GslMatrix = std::unique_ptr<gsl_matrix, GslMatrixFree>;
using GslVector = std::unique_ptr<gsl_vector, GslVectorFree>;

} // namespace tessmar::physics
