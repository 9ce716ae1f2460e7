#include "Level.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "Material.h"
#include "PhysicsErrors.h"

namespace tessmar::physics {

long double DegeneracyOf(const Level &level, const Material &material) {
    if (level.degeneracy) return *level.degeneracy;
    return level.kind == LevelKind::Donor ? material.donorDegeneracy : material.acceptorDegeneracy;
}

long double DepthJ(const Level &level, const Material &material) {
    return level.depthMeV * material.electronVoltJ * 0.001L;
}

namespace {

// Six digits, and beyond the double range too (1e+999).
std::string Shown(long double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6Lg", value);
    return text;
}

} // namespace

std::optional<std::string> LevelProblem(const Level &level, const Material &material,
                                        std::optional<long double> coldestK) {
    constexpr long double kLargest = std::numeric_limits<double>::max();
    if (!std::isfinite(level.depthMeV)) return "the depth must be a finite number";
    if (coldestK) {
        const long double gapMeV = BandGapJ(material, *coldestK) / material.electronVoltJ * 1000;
        if (!(level.depthMeV >= 0 && level.depthMeV <= gapMeV))
            return "the depth " + Shown(level.depthMeV) + " meV lies outside the band gap (0 to " +
                   Shown(gapMeV) + " meV at " + Shown(*coldestK) + " K)";
    }
    if (!(level.densityCm3 >= 0 && level.densityCm3 <= kLargest))
        return "the density must be from 0 to " + Shown(kLargest) + " cm^-3, not " +
               Shown(level.densityCm3);
    const long double g = DegeneracyOf(level, material);
    if (!(g > 0 && g <= kLargest))
        return "the degeneracy must be above 0 and at most " + Shown(kLargest) + ", not " +
               Shown(g);
    return std::nullopt;
}

int NumberInKind(std::span<const Level> levels, std::size_t index) {
    int number = 0;
    for (std::size_t i = 0; i <= index && i < levels.size(); ++i)
        if (levels[i].kind == levels[index].kind) ++number;
    return number;
}

} // namespace tessmar::physics
