// What `tessmar-cli analyze` prints: the regimes of a sweep and, when asked,
// its Arrhenius fit, as a table for people or as JSON for scripts.
#pragma once

#include <optional>
#include <string>

#include "Arrhenius.h"
#include "Regimes.h"

namespace tessmar::cli {

struct Analysis {
    physics::Regimes regimes;
    std::optional<physics::ArrheniusResult> arrhenius;
};

// The regimes' temperatures are shown to 1 / kShownStepsPerKelvin (0.01 K),
// the resolution they are found to.
inline constexpr double kShownStepsPerKelvin = 100;

// A table of the levels with their 50 % and 90 % temperatures ("< T" where a
// level is past the mark from the start of the range, "> T" where it stays
// short of it, "T*" where it falls back through it), the intrinsic onset and
// the start of saturation; then the Arrhenius fit: raw slope energy, the
// corrected energy with its standard error, a and the depth, both
// corrections where the range mixes regimes, and its notes (AnalysisNotes.h).
// The columns widen to their widest cell and never touch.
std::string AnalysisText(const Analysis &analysis);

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

} // namespace tessmar::cli
