#include "Mobility.h"

#include <cmath>
#include <limits>

#include "Extended.h"

namespace tessmar::physics {

namespace {

constexpr long double kM2ToCm2 = 1e4L;    // m^2/(V s) -> cm^2/(V s)
constexpr long double kPerCm3ToM3 = 1e6L; // cm^-3 -> m^-3
constexpr long double kLatticeReferenceK = 300;
// The terms of G's series until the next falls below 2^-66 of the sum.
constexpr long double kSeriesTolerance = 0x1p-66L;

} // namespace

long double LatticeMobilityCm2(const CarrierTransport &carrier, long double temperatureK) {
    return carrier.latticeMobility300Cm2 *
           std::pow(temperatureK / kLatticeReferenceK, -carrier.latticeExponent);
}

long double BrooksHerringG(long double b) {
    if (std::isinf(b)) return kExtendedInfinity;
    const long double x = b / (1 + b);
    if (b >= kBrooksHerringSeriesLimit) return std::log1p(b) - x;
    long double sum = 0;
    long double power = x * x;
    for (int k = 2; power / k > kSeriesTolerance * sum; ++k, power *= x)
        sum += power / k;
    return sum;
}

MobilityParts MobilityOf(const Material &material, const CarrierTransport &carrier,
                         long double temperatureK, const ScatteringCentres &centres) {
    const TransportConstants &t = *material.transport;
    const long double eps = t.relativePermittivity * kVacuumPermittivity;
    const long double mass = carrier.conductivityMassM0 * kCodataElectronMass;
    const long double hbar = material.planckJs / (2 * kPi);
    const long double q = material.electronVoltJ;
    const long double kT = material.boltzmannJPerK * temperatureK;

    MobilityParts parts{LatticeMobilityCm2(carrier, temperatureK), kExtendedInfinity,
                        kExtendedInfinity, 0};
    if (centres.ionisedCm3 > 0) {
        const long double b =
            24 * mass * eps * kT * kT / (hbar * hbar * q * q * centres.screeningCm3 * kPerCm3ToM3);
        parts.ionisedCm2 =
            128 * std::sqrt(2 * kPi) * eps * eps * kT * std::sqrt(kT) /
            (q * q * q * std::sqrt(mass) * centres.ionisedCm3 * kPerCm3ToM3 * BrooksHerringG(b)) *
            kM2ToCm2;
    }
    if (centres.neutralCm3 > 0)
        parts.neutralCm2 =
            q * q * q * mass /
            (80 * kPi * eps * hbar * hbar * hbar * centres.neutralCm3 * kPerCm3ToM3) * kM2ToCm2;
    parts.totalCm2 = 1 / (1 / parts.latticeCm2 + 1 / parts.ionisedCm2 + 1 / parts.neutralCm2);
    return parts;
}

} // namespace tessmar::physics
