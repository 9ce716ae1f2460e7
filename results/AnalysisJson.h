// The regimes of a sweep and its Arrhenius fit as JSON, for scripts: what
// `tessmar-cli analyze --json` prints and what the Python module returns.
#pragma once

#include <optional>
#include <string>

#include "Arrhenius.h"
#include "Regimes.h"

namespace tessmar {

struct Analysis {
    physics::Regimes regimes;
    std::optional<physics::ArrheniusResult> arrhenius;
};

// The regimes' temperatures are shown to 1 / kShownStepsPerKelvin (0.01 K),
// the resolution they are found to.
inline constexpr double kShownStepsPerKelvin = 100;

// {"levels": [{"kind", "index", "energy_meV", "density_cm3", "degeneracy",
// "T50_K", "T50_status", "T90_K", "T90_status"}, ...], "intrinsic_onset_K",
// "intrinsic_onset_status", "arrhenius": {"from_K", "to_K", "points",
// "carrier", "slope_energy_meV", "prefactor_exponent",
// "corrected_energy_meV", "sigma_meV", "level_depth_meV", "depth_valid",
// "notes"}}. A temperature is null where the range holds no crossing; its
// status says why: "above_throughout" or "below_throughout", and
// "crossed" or "crossed_falling" where it holds one. "arrhenius" only when
// fitted. Where the range mixes regimes the four corrected values are null
// and "mixed_regimes" lists both corrections with those four keys.
// "depth_valid" is false where the range mixes regimes or leaves freeze-out;
// "notes" holds the text's notes, word for word.
std::string AnalysisJson(const Analysis &analysis);

} // namespace tessmar
