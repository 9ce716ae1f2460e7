#include "FermiLevelInterval.h"

#include <algorithm>
#include <cmath>

namespace tessmar::physics {

namespace {
// Lagrange interpolation uses at most this many neighbouring points (cubic).
constexpr std::size_t kInterpolationPoints = 4;
} // namespace

FermiLevelInterval::FermiLevelInterval(const Model &model, const Solution &low,
                                       const Solution &high, long double resolutionK)
    : temperatures_{low.band.temperatureK, high.band.temperatureK}, fermiJ_{low.fermiJ,
                                                                            high.fermiJ} {
    while (temperatures_[1] - temperatures_[0] > resolutionK) {
        std::vector<long double> temperatures, fermiJ;
        temperatures.reserve(2 * temperatures_.size() - 1);
        fermiJ.reserve(2 * temperatures_.size() - 1);
        bool close = true;
        for (std::size_t k = 0; k + 1 < temperatures_.size(); ++k) {
            temperatures.push_back(temperatures_[k]);
            fermiJ.push_back(fermiJ_[k]);
            const long double middle = (temperatures_[k] + temperatures_[k + 1]) / 2;
            const long double predicted = Interpolated(middle);
            const Solution solved = SolveAccurate(model, middle, predicted);
            ++solves_;
            if (!(std::fabs(solved.fermiJ - predicted) <=
                  kFermiInterpolationTolerance * solved.band.kTJ))
                close = false;
            temperatures.push_back(middle);
            fermiJ.push_back(solved.fermiJ);
        }
        temperatures.push_back(temperatures_.back());
        fermiJ.push_back(fermiJ_.back());
        temperatures_ = std::move(temperatures);
        fermiJ_ = std::move(fermiJ);
        if (close) break;
    }
}

long double FermiLevelInterval::Interpolated(long double t) const {
    // The piece holding t, then the (up to) four points around it.
    const std::size_t last = temperatures_.size() - 1;
    const auto above = std::upper_bound(temperatures_.begin(), temperatures_.end(), t);
    const std::size_t piece = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(above - temperatures_.begin() - 1, 0)),
        last - 1);
    const std::size_t count = std::min(kInterpolationPoints, last + 1);
    const std::size_t first = std::min(piece > 0 ? piece - 1 : 0, last + 1 - count);
    long double sum = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        long double weight = 1;
        for (std::size_t j = first; j < first + count; ++j)
            if (j != i) weight *= (t - temperatures_[j]) / (temperatures_[i] - temperatures_[j]);
        sum += weight * fermiJ_[i];
    }
    return sum;
}

long double FermiLevelInterval::FermiJ(long double temperatureK) const {
    return Interpolated(temperatureK);
}

} // namespace tessmar::physics
