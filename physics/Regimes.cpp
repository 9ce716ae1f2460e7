#include "Regimes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>

#include "AccurateSolver.h"
#include "AnalysisError.h"
#include "FermiLevelInterval.h"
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

// Whether `value` lies clear of `mark`, beyond `rounding`, and on which side.
enum class Side { Below, AtMark, Above };

Side SideOf(long double value, long double mark, long double rounding) {
    if (value > mark + rounding) return Side::Above;
    if (value < mark - rounding) return Side::Below;
    return Side::AtMark;
}

// The lowest temperature of the scan at which `values` passes `mark`. The
// side it starts on is that of the first value clear of the mark by more
// than `rounding`, and it passes where a value lies clear on the other
// side: a quantity that only wanders about the mark within its rounding
// (a donor held at exactly half by acceptors of half its density, its
// fraction 0.5 + n/Nd with n/Nd some 1e-21) crosses nowhere. The crossing
// is then narrowed with `aboveAt(j, T)` (at or above the mark at T, for T
// between scan temperatures j - 1 and j) in the last scan interval before it
// where the values leave the starting side.
Crossing FirstCrossing(const std::vector<long double> &temperatures,
                       const std::vector<long double> &values, long double mark,
                       long double rounding,
                       const std::function<bool(std::size_t, long double)> &aboveAt) {
    std::size_t j = 0;
    while (j < values.size() && SideOf(values[j], mark, rounding) == Side::AtMark)
        ++j;
    // Within rounding of the mark over the whole range: the side of the first.
    const bool startsAbove = j < values.size() ? values[j] > mark : values[0] >= mark;
    const Side other = startsAbove ? Side::Below : Side::Above;
    for (; j < values.size(); ++j) {
        if (SideOf(values[j], mark, rounding) != other) continue;
        std::size_t k = j;
        while ((values[k - 1] >= mark) != startsAbove)
            --k;
        long double low = temperatures[k - 1], high = temperatures[k];
        while (high - low > kRegimeResolutionK) {
            const long double middle = (low + high) / 2;
            if (aboveAt(k, middle) == startsAbove)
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

Regimes FindRegimes(const Model &model, long double fromK, long double toK,
                    const RegimeProgress &progress) {
    if (!(std::isfinite(fromK) && std::isfinite(toK) && fromK > 0 && fromK <= toK))
        throw AnalysisError(EngineMessage(
            QT_TRANSLATE_NOOP(
                "tessmar", "the temperature range %1 K to %2 K must lie above 0 K and run upwards"),
            {ShownNumber(fromK), ShownNumber(toK)}));

    // The scan keeps the temperatures the engine can solve: it starts above
    // those whose densities lie beyond extended precision and ends where the
    // band gap closes.
    std::vector<long double> temperatures;
    std::vector<Solution> scan;
    std::exception_ptr coldError;
    const std::vector<long double> scanned = ScanTemperatures(fromK, toK);
    const std::size_t shownLevels = LevelsWithDensity(model).size();
    for (std::size_t step = 0; const long double t : scanned) {
        if (progress) progress(++step, scanned.size() + shownLevels);
        if (!(BandGapJ(model.material, t) > 0) && !scan.empty()) break;
        std::optional<long double> start;
        if (scan.size() >= 2)
            start = ExtrapolatedStartJ(scan[scan.size() - 2], scan.back(), t);
        else if (!scan.empty())
            start = scan.back().fermiJ;
        try {
            scan.push_back(SolveAccurate(model, t, start));
            // Only EF is kept: the occupancies of many levels at every
            // temperature of the scan would take more memory than they save.
            scan.back().levels = {};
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
    // The Fermi level across a scan interval, solved finely once and shared
    // by every level that crosses a mark there: the cost of the crossings
    // grows with the levels as one solve does, not as one solve per level.
    std::map<std::size_t, FermiLevelInterval> intervals;
    const auto fermiAt = [&](std::size_t j, long double t) {
        auto found = intervals.find(j);
        if (found == intervals.end())
            found = intervals.try_emplace(j, model, scan[j - 1], scan[j], kRegimeResolutionK).first;
        return found->second.FermiJ(t);
    };
    const std::vector<std::size_t> shown = LevelsWithDensity(model);
    regimes.levels.reserve(shown.size());
    // NumberInKind for every level in one pass.
    std::vector<int> numbers(model.levels.size());
    int donors = 0, acceptors = 0;
    for (std::size_t i = 0; i < model.levels.size(); ++i)
        numbers[i] = model.levels[i].kind == LevelKind::Donor ? ++donors : ++acceptors;
    std::vector<long double> fractions(scan.size());
    for (std::size_t done = 0; const std::size_t i : shown) {
        const Level &level = model.levels[i];
        const long double g = DegeneracyOf(level, model.material);
        for (std::size_t s = 0; s < scan.size(); ++s)
            fractions[s] = OccupancyAt(level, model.material, scan[s].band, scan[s].fermiJ).ionised;
        // Half ionised where the ionised part reaches the neutral one, both
        // formed without a difference from 1.
        const auto halfAt = [&](std::size_t j, long double t) {
            const LevelOccupancy o =
                OccupancyAt(level, model.material, ConditionsAt(model.material, t), fermiAt(j, t));
            return o.ionised >= o.neutral;
        };
        const auto mostlyAt = [&](std::size_t j, long double t) {
            return OccupancyAt(level, model.material, ConditionsAt(model.material, t),
                               fermiAt(j, t))
                       .ionised >= kMostlyIonised;
        };
        regimes.levels.push_back(
            {i, numbers[i], level, g,
             FirstCrossing(temperatures, fractions, kHalfIonised, kFractionRounding, halfAt),
             FirstCrossing(temperatures, fractions, kMostlyIonised, kFractionRounding, mostlyAt)});
        if (progress) progress(scanned.size() + ++done, scanned.size() + shown.size());
    }

    if (regimes.netDopingCm3 == 0) {
        regimes.intrinsicOnset = {CrossingKind::AboveThroughout, 0, true};
    } else {
        const auto intrinsicAt = [&](long double t) {
            return IntrinsicOrZero(model, ConditionsAt(model.material, t)).densityCm3;
        };
        std::vector<long double> intrinsic;
        intrinsic.reserve(temperatures.size());
        for (const long double t : temperatures)
            intrinsic.push_back(intrinsicAt(t));
        regimes.intrinsicOnset = FirstCrossing(
            temperatures, intrinsic, regimes.netDopingCm3, 0,
            [&](std::size_t, long double t) { return intrinsicAt(t) >= regimes.netDopingCm3; });
    }

    regimes.solves = scan.size();
    for (const auto &[j, interval] : intervals)
        regimes.solves += static_cast<std::size_t>(interval.Solves());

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
