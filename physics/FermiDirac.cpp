#include "FermiDirac.h"

#include <array>
#include <cmath>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_sf_fermi_dirac.h>
#include <string>

#include "PhysicsErrors.h"

namespace tessmar::physics {

namespace {

// Enough terms for exp(eta) up to exp(-2): 0.1353^23 < 2^-66.
constexpr int kSeriesTerms = 40;

// The series stops once exp(k eta) falls below this (2^-66).
constexpr long double kSeriesCut = 0x1p-66L;

// k^-3/2 and k^-1/2, the coefficients of the two series.
struct SeriesCoefficients {
    std::array<long double, kSeriesTerms + 1> threeHalves{};
    std::array<long double, kSeriesTerms + 1> oneHalf{};
    SeriesCoefficients() {
        for (int k = 1; k <= kSeriesTerms; ++k) {
            const long double root = std::sqrt(static_cast<long double>(k));
            oneHalf[k] = 1 / root;
            threeHalves[k] = 1 / (root * k);
        }
    }
};

const SeriesCoefficients &Coefficients() {
    static const SeriesCoefficients coefficients;
    return coefficients;
}

FermiDiracPair Series(long double expEta) {
    const SeriesCoefficients &c = Coefficients();
    long double half = 0;
    long double minusHalf = 0;
    long double power = expEta; // (-1)^(k+1) exp(k eta)
    for (int k = 1; k <= kSeriesTerms; ++k) {
        half += power * c.threeHalves[k];
        minusHalf += power * c.oneHalf[k];
        power *= -expEta;
        if (std::fabs(power) < kSeriesCut * expEta) break;
    }
    return {half, minusHalf};
}

// GSL reports errors by calling its handler, which aborts by default; the
// engine checks each status instead.
void TurnOffGslAbort() {
    static const bool off = [] {
        gsl_set_error_handler_off();
        return true;
    }();
    (void)off;
}

using GslFunction = int (*)(double, gsl_sf_result *);

long double FromGsl(GslFunction function, const char *name, long double eta) {
    TurnOffGslAbort();
    gsl_sf_result result;
    const int status = function(static_cast<double>(eta), &result);
    if (status != GSL_SUCCESS)
        throw ModelError(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "the Fermi-Dirac integral %1 failed at eta = %2: %3"),
            {std::string(name), ShownNumber(eta), gsl_strerror(status)}));
    return result.val;
}

} // namespace

FermiDiracPair FermiDiracHalfAndDerivative(long double eta, long double expEta) {
    if (eta <= kFermiDiracSeriesLimit) return Series(expEta);
    return {FromGsl(gsl_sf_fermi_dirac_half_e, "F_1/2", eta),
            FromGsl(gsl_sf_fermi_dirac_mhalf_e, "F_-1/2", eta)};
}

long double FermiDiracHalf(long double eta) {
    if (eta <= kFermiDiracSeriesLimit) return Series(std::exp(eta)).half;
    return FromGsl(gsl_sf_fermi_dirac_half_e, "F_1/2", eta);
}

long double FermiDiracMinusHalf(long double eta) {
    if (eta <= kFermiDiracSeriesLimit) return Series(std::exp(eta)).minusHalf;
    return FromGsl(gsl_sf_fermi_dirac_mhalf_e, "F_-1/2", eta);
}

} // namespace tessmar::physics
