#include "Regimes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "AccurateSolver.h"
#include "AnalysisError.h"
#include "PhysicsErrors.h"
#include "PointDetails.h"

namespace tessmar::physics {

namespace {

std::vector<long double> ScanTemperatures(long double fromK, long double toK) {
    std::vector<long double> temperatures{fromK};
    for (long double t = fromK * kRegimeScanRatio; t < toK; t *= kRegimeScanRatio)
        temperatures.push_back(t);
    if (toK > fromK) temperatures.push_back(toK);
    return temperatures;
}

// The lowest temperature of the scan at which `values` passes `mark`,
// narrowed with `valueAt` between the two scan temperatures around it.
Crossing FirstCrossing(const std::vector<long double> &temperatures,
                       const std::vector<long double> &values, long double mark,
                       const std::function<long double(std::size_t, long double)> &valueAt) {
    const bool startsAbove = values[0] >= mark;
    for (std::size_t j = 1; j < values.size(); ++j) {
        if ((values[j] >= mark) == startsAbove) continue;
        long double low = temperatures[j - 1], high = temperatures[j];
        while (high - low > kRegimeResolutionK) {
            const long double middle = (low + high) / 2;
            if ((valueAt(j - 1, middle) >= mark) == startsAbove)
                low = middle;
            else
                high = middle;
        }
        return {CrossingKind::Crossed, (low + high) / 2, !startsAbove};
    }
    return {startsAbove ? CrossingKind::AboveThroughout : CrossingKind::BelowThroughout, 0, true};
}

} // namespace

long double DensityOfKind(const Model &model, LevelKind kind) {
    long double sum = 0;
    for (const Level &level : model.levels)
        if (level.kind == kind) sum += level.densityCm3;
    return sum;
}

long double NetDonorDensity(const Model &model) {
    return DensityOfKind(model, LevelKind::Donor) - DensityOfKind(model, LevelKind::Acceptor);
}

Regimes FindRegimes(const Model &model, long double fromK, long double toK) {
    if (!(std::isfinite(fromK) && std::isfinite(toK) && fromK > 0 && fromK <= toK))
        throw AnalysisError("the temperature range " + ShownNumber(fromK) + " K to " +
                            ShownNumber(toK) + " K must lie above 0 K and run upwards");

    // The scan keeps the temperatures the engine can solve: it starts above
    // those whose densities lie beyond extended precision and ends where the
    // band gap closes.
    std::vector<long double> temperatures;
    std::vector<Solution> scan;
    std::exception_ptr coldError;
    for (const long double t : ScanTemperatures(fromK, toK)) {
        if (!(BandGapJ(model.material, t) > 0) && !scan.empty()) break;
        std::optional<long double> start;
        if (scan.size() >= 2)
            start = ExtrapolatedStartJ(scan[scan.size() - 2], scan.back(), t);
        else if (!scan.empty())
            start = scan.back().fermiJ;
        try {
            scan.push_back(SolveAccurate(model, t, start));
            temperatures.push_back(t);
        } catch (const ModelError &) {
            if (!scan.empty()) throw;
            if (!coldError) coldError = std::current_exception();
        }
    }
    if (scan.empty()) std::rethrow_exception(coldError);
    fromK = temperatures.front();
    toK = temperatures.back();

    Regimes regimes{fromK, toK, {}, std::fabs(NetDonorDensity(model)), {}, std::nullopt};
    for (const std::size_t i : LevelsWithDensity(model)) {
        const Level &level = model.levels[i];
        std::vector<long double> fractions;
        fractions.reserve(scan.size());
        for (const Solution &s : scan)
            fractions.push_back(s.levels[i].ionised);
        const auto fractionAt = [&](std::size_t below, long double t) {
            return SolveAccurate(model, t, scan[below].fermiJ).levels[i].ionised;
        };
        regimes.levels.push_back(
            {i, NumberInKind(model.levels, i), level, DegeneracyOf(level, model.material),
             FirstCrossing(temperatures, fractions, kHalfIonised, fractionAt),
             FirstCrossing(temperatures, fractions, kMostlyIonised, fractionAt)});
    }

    if (regimes.netDopingCm3 == 0) {
        regimes.intrinsicOnset = {CrossingKind::AboveThroughout, 0, true};
    } else {
        const auto intrinsicAt = [&](std::size_t, long double t) {
            return IntrinsicOrZero(model, ConditionsAt(model.material, t)).densityCm3;
        };
        std::vector<long double> intrinsic;
        intrinsic.reserve(temperatures.size());
        for (const long double t : temperatures)
            intrinsic.push_back(intrinsicAt(0, t));
        regimes.intrinsicOnset =
            FirstCrossing(temperatures, intrinsic, regimes.netDopingCm3, intrinsicAt);
    }

    const LevelKind majority = NetDonorDensity(model) >= 0 ? LevelKind::Donor : LevelKind::Acceptor;
    std::optional<long double> saturation;
    for (const LevelRegime &regime : regimes.levels) {
        if (regime.level.kind != majority) continue;
        if (regime.mostly.kind == CrossingKind::BelowThroughout) return regimes;
        const bool risesThrough =
            regime.mostly.kind == CrossingKind::Crossed && regime.mostly.rising;
        const long double from = risesThrough ? regime.mostly.temperatureK : fromK;
        saturation = std::max(saturation.value_or(from), from);
    }
    regimes.saturationFromK = saturation;
    return regimes;
}

} // namespace tessmar::physics
