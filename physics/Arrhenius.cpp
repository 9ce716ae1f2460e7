#include "Arrhenius.h"

#include <algorithm>
#include <cmath>

#include "AnalysisError.h"
#include "PhysicsErrors.h"
#include "Regimes.h"

namespace tessmar::physics {

namespace {

struct Point {
    long double temperatureK;
    long double densityCm3;
};

std::string Kelvin(long double value) {
    return ShownNumber(value) + " K";
}

ArrheniusLine FitLine(const std::vector<Point> &points, long double exponent,
                      const Material &material) {
    const auto n = static_cast<long double>(points.size());
    std::vector<long double> x, y;
    for (const Point &point : points) {
        x.push_back(1 / point.temperatureK);
        y.push_back(std::log(point.densityCm3) - exponent * std::log(point.temperatureK));
    }
    long double meanX = 0, meanY = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= n;
    meanY /= n;
    long double sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxx += (x[i] - meanX) * (x[i] - meanX);
        sxy += (x[i] - meanX) * (y[i] - meanY);
    }
    const long double slope = sxy / sxx;
    const long double intercept = meanY - slope * meanX;
    long double residuals = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double r = y[i] - intercept - slope * x[i];
        residuals += r * r;
    }
    const long double slopeSigma = std::sqrt(residuals / (n - 2) / sxx);
    const long double meVPerK = material.boltzmannJPerK / material.electronVoltJ * 1000;
    return {exponent, slope, intercept, -slope * meVPerK, slopeSigma * meVPerK};
}

} // namespace

ArrheniusResult FitArrhenius(const Model &model, std::span<const CarrierSample> samples,
                             long double fromK, long double toK) {
    if (!(std::isfinite(fromK) && std::isfinite(toK) && fromK > 0 && fromK < toK))
        throw AnalysisError(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "the fit range %1 to %2 must lie above 0 K and run upwards"),
            {Kelvin(fromK), Kelvin(toK)}));
    const long double net = NetDonorDensity(model);
    const Carrier carrier = net >= 0 ? Carrier::Electrons : Carrier::Holes;
    const long double compensating = DensityOfKind(
        model, carrier == Carrier::Electrons ? LevelKind::Acceptor : LevelKind::Donor);

    std::vector<Point> points;
    for (const CarrierSample &sample : samples) {
        if (sample.temperatureK < fromK - kRangeSlackK || sample.temperatureK > toK + kRangeSlackK)
            continue;
        const long double density =
            carrier == Carrier::Electrons ? sample.electronsCm3 : sample.holesCm3;
        if (!(std::isfinite(density) && density > 0))
            throw AnalysisError(EngineMessage(
                QT_TRANSLATE_NOOP(
                    "tessmar", "the density at %1 is not a positive number and has no logarithm"),
                {Kelvin(sample.temperatureK)}));
        points.push_back({sample.temperatureK, density});
    }
    if (points.size() < kMinArrheniusPoints)
        throw AnalysisError(EngineMessage(
            QT_TRANSLATE_NOOP(
                "tessmar", "the fit from %1 to %2 needs at least %3 points of the sweep, not %4"),
            {Kelvin(fromK), Kelvin(toK), std::to_string(kMinArrheniusPoints),
             std::to_string(points.size())}));
    const auto [coldest, warmest] =
        std::minmax_element(points.begin(), points.end(), [](const Point &a, const Point &b) {
            return a.temperatureK < b.temperatureK;
        });
    if (coldest->temperatureK == warmest->temperatureK)
        throw AnalysisError(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar", "the points from %1 to %2 lie at one temperature"),
            {Kelvin(fromK), Kelvin(toK)}));

    const auto [lowest, highest] =
        std::minmax_element(points.begin(), points.end(), [](const Point &a, const Point &b) {
            return a.densityCm3 < b.densityCm3;
        });
    FreezeOutRegime regime = FreezeOutRegime::Mixed;
    if (compensating == 0 || lowest->densityCm3 >= kDominanceFactor * compensating)
        regime = FreezeOutRegime::Uncompensated;
    else if (highest->densityCm3 <= compensating / kDominanceFactor)
        regime = FreezeOutRegime::Compensated;

    ArrheniusResult result{fromK,
                           toK,
                           points.size(),
                           carrier,
                           compensating,
                           std::fabs(net),
                           lowest->densityCm3,
                           highest->densityCm3,
                           regime,
                           FitLine(points, 0, model.material),
                           {},
                           highest->densityCm3 > kFreezeOutLimit * std::fabs(net)};
    if (regime != FreezeOutRegime::Compensated)
        result.fits.push_back(FitLine(points, kUncompensatedExponent, model.material));
    if (regime != FreezeOutRegime::Uncompensated)
        result.fits.push_back(FitLine(points, kCompensatedExponent, model.material));
    return result;
}

long double LevelDepthMeV(const ArrheniusLine &line) {
    return line.prefactorExponent == kUncompensatedExponent ? 2 * line.energyMeV : line.energyMeV;
}

long double LevelDepthSigmaMeV(const ArrheniusLine &line) {
    return line.prefactorExponent == kUncompensatedExponent ? 2 * line.sigmaMeV : line.sigmaMeV;
}

long double DensityOnLine(const ArrheniusLine &line, long double temperatureK) {
    return std::pow(temperatureK, line.prefactorExponent) *
           std::exp(line.interceptLn + line.slopeK / temperatureK);
}

} // namespace tessmar::physics
