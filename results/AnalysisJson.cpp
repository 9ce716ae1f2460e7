#include <cmath>
#include <nlohmann/json.hpp>

#include "AnalysisJson.h"
#include "AnalysisNotes.h"

namespace tessmar {

namespace {

using Json = nlohmann::ordered_json;

// A crossing to the 0.01 K it is shown to; null when the range holds none.
Json Kelvin(const physics::Crossing &crossing) {
    const auto at = crossing.At();
    if (!at) return nullptr;
    return std::round(static_cast<double>(*at) * kShownStepsPerKelvin) / kShownStepsPerKelvin;
}

// What a null temperature means, and whether a crossing rises or falls:
// "crossed" (from below the mark to above it), "crossed_falling",
// "above_throughout" or "below_throughout".
Json Status(const physics::Crossing &crossing) {
    switch (crossing.kind) {
    case physics::CrossingKind::Crossed:
        return crossing.rising ? "crossed" : "crossed_falling";
    case physics::CrossingKind::AboveThroughout:
        return "above_throughout";
    case physics::CrossingKind::BelowThroughout:
        return "below_throughout";
    }
    return nullptr;
}

Json Number(long double value) {
    return static_cast<double>(value);
}

Json Correction(const physics::ArrheniusLine &line) {
    return Json{{"prefactor_exponent", Number(line.prefactorExponent)},
                {"corrected_energy_meV", Number(line.energyMeV)},
                {"sigma_meV", Number(line.sigmaMeV)},
                {"level_depth_meV", Number(physics::LevelDepthMeV(line))}};
}

Json Arrhenius(const physics::ArrheniusResult &a) {
    Json out{{"from_K", Number(a.fromK)},
             {"to_K", Number(a.toK)},
             {"points", a.points},
             {"carrier", a.carrier == physics::Carrier::Electrons ? "n" : "p"},
             {"slope_energy_meV", Number(a.raw.energyMeV)}};
    if (a.fits.size() == 1) {
        const Json correction = Correction(a.fits[0]);
        for (const auto &[key, value] : correction.items())
            out[key] = value;
    } else {
        Json both = Json::array();
        for (const physics::ArrheniusLine &line : a.fits) {
            both.push_back(Correction(line));
        }
        for (const char *key :
             {"prefactor_exponent", "corrected_energy_meV", "sigma_meV", "level_depth_meV"})
            out[key] = nullptr;
        out["mixed_regimes"] = both;
    }
    out["depth_valid"] = DepthValid(a);
    Json notes = Json::array();
    for (const MessageText &note : ArrheniusNotes(a))
        notes.push_back(note.Render());
    out["notes"] = notes;
    return out;
}

} // namespace

std::string AnalysisJson(const Analysis &analysis) {
    const physics::Regimes &r = analysis.regimes;
    Json levels = Json::array();
    for (const physics::LevelRegime &level : r.levels)
        levels.push_back(
            {{"kind", level.level.kind == physics::LevelKind::Donor ? "donor" : "acceptor"},
             {"index", level.number},
             {"energy_meV", Number(level.level.depthMeV)},
             {"density_cm3", Number(level.level.densityCm3)},
             {"degeneracy", Number(level.degeneracy)},
             {"T50_K", Kelvin(level.half)},
             {"T50_status", Status(level.half)},
             {"T90_K", Kelvin(level.mostly)},
             {"T90_status", Status(level.mostly)}});
    Json out{{"levels", levels},
             {"intrinsic_onset_K", Kelvin(r.intrinsicOnset)},
             {"intrinsic_onset_status", Status(r.intrinsicOnset)}};
    if (analysis.arrhenius) out["arrhenius"] = Arrhenius(*analysis.arrhenius);
    return out.dump(2) + '\n';
}

} // namespace tessmar
