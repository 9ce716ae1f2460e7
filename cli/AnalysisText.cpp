#include <charconv>
#include <cmath>

#include "AnalysisReport.h"
#include "NumberText.h"

namespace tessmar::cli {

namespace {

using physics::Crossing;
using physics::CrossingKind;

std::string Fixed(long double value, int decimals) {
    return FormatFixed(static_cast<double>(value), decimals);
}

// A standard error in two significant digits: 0.021, 4.4e-05.
std::string Sigma(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::general, 2);
    return std::string(buffer, result.ptr);
}

std::string General(long double value) {
    return FloatToStr(static_cast<double>(value));
}

std::string Kelvin(const Crossing &crossing, const physics::Regimes &regimes) {
    switch (crossing.kind) {
    case CrossingKind::Crossed:
        return Fixed(crossing.temperatureK, 2) + (crossing.rising ? " K" : " K*");
    case CrossingKind::AboveThroughout:
        return "< " + Fixed(regimes.fromK, 2) + " K";
    case CrossingKind::BelowThroughout:
        return "> " + Fixed(regimes.toK, 2) + " K";
    }
    return "";
}

std::string Padded(const std::string &text, std::size_t width, bool left = false) {
    if (text.size() >= width) return text;
    const std::string fill(width - text.size(), ' ');
    return left ? text + fill : fill + text;
}

std::string RegimeTable(const physics::Regimes &r) {
    std::string out = "Regimes from " + Fixed(r.fromK, 2) + " K to " + Fixed(r.toK, 2) +
                      " K (accurate solver, to 0.01 K)\n\n";
    out += Padded("level", 12, true) + Padded("depth meV", 11) + Padded("density cm^-3", 15) +
           Padded("g", 6) + Padded("50 % ionised", 14) + Padded("90 % ionised", 14) + '\n';
    for (const physics::LevelRegime &level : r.levels) {
        const bool donor = level.level.kind == physics::LevelKind::Donor;
        out += Padded((donor ? "donor " : "acceptor ") + std::to_string(level.number), 12, true) +
               Padded(General(level.level.depthMeV), 11) +
               Padded(General(level.level.densityCm3), 15) + Padded(General(level.degeneracy), 6) +
               Padded(Kelvin(level.half, r), 14) + Padded(Kelvin(level.mostly, r), 14) + '\n';
    }
    if (r.levels.empty()) out += "(no level with a density)\n";
    for (const physics::LevelRegime &level : r.levels)
        if (!level.half.rising || !level.mostly.rising) {
            out += "* the fraction falls through the mark there\n";
            break;
        }
    out += "\nintrinsic onset, n_i = |sum Nd - sum Na| = " + General(r.netDopingCm3) +
           " cm^-3: " + Kelvin(r.intrinsicOnset, r) + '\n';
    if (r.saturationFromK)
        out += "saturation (the majority levels 90 % ionised) from " +
               Fixed(*r.saturationFromK, 2) + " K\n";
    return out;
}

std::string Correction(const physics::ArrheniusLine &line, const std::string &carrier) {
    const bool uncompensated = line.prefactorExponent == physics::kUncompensatedExponent;
    return std::string("  ln(") + carrier + " / T^" + (uncompensated ? "3/4" : "3/2") + "), " +
           (uncompensated ? "uncompensated" : "compensated") +
           " freeze-out: E = " + Fixed(line.energyMeV, 3) + " +- " + Sigma(line.sigmaMeV) +
           " meV, level depth " + (uncompensated ? "2E = " : "E = ") +
           Fixed(physics::LevelDepthMeV(line), 3) + " meV\n";
}

std::string ArrheniusText(const physics::ArrheniusResult &a) {
    const std::string carrier = a.carrier == physics::Carrier::Electrons ? "n" : "p";
    std::string out = "\nArrhenius fit of " + carrier + " from " + General(a.fromK) + " K to " +
                      General(a.toK) + " K, " + std::to_string(a.points) + " points\n";
    out += "  slope energy of ln " + carrier + ": " + Fixed(a.raw.energyMeV, 3) + " +- " +
           Sigma(a.raw.sigmaMeV) + " meV\n";
    if (a.regime == physics::FreezeOutRegime::Mixed)
        out += "  the range mixes regimes: " + carrier + " passes the compensating density (" +
               General(a.compensatingCm3) + " cm^-3) within it; both corrections follow\n";
    for (const physics::ArrheniusLine &line : a.fits)
        out += Correction(line, carrier);
    if (a.beyondFreezeOut)
        out += "  note: " + carrier +
               " exceeds half the net doping within the range: the crystal is leaving "
               "freeze-out, and the slope no longer gives the level's depth\n";
    return out;
}

} // namespace

std::string AnalysisText(const Analysis &analysis) {
    std::string out = RegimeTable(analysis.regimes);
    if (analysis.arrhenius) out += ArrheniusText(*analysis.arrhenius);
    return out;
}

} // namespace tessmar::cli
