#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "AnalysisNotes.h"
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

// The table's columns: the first left-aligned, the others right-aligned,
// each at least as wide as the layout asks and one character wider than its
// widest cell, so that two cells never touch whatever the numbers.
struct Column {
    std::string heading;
    std::size_t width;
};

std::string Table(std::vector<Column> columns, const std::vector<std::vector<std::string>> &rows) {
    for (Column &column : columns)
        column.width = std::max(column.width, column.heading.size() + 1);
    for (const std::vector<std::string> &row : rows)
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c].width = std::max(columns[c].width, row[c].size() + 1);
    const auto line = [&](const auto &cellOf) {
        std::string text;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string &cell = cellOf(c);
            const std::string fill(columns[c].width - cell.size(), ' ');
            text += c == 0 ? cell + fill : fill + cell;
        }
        return text + '\n';
    };
    std::string out =
        line([&](std::size_t c) -> const std::string & { return columns[c].heading; });
    for (const std::vector<std::string> &row : rows)
        out += line([&](std::size_t c) -> const std::string & { return row[c]; });
    return out;
}

std::string RegimeTable(const physics::Regimes &r) {
    std::string out = "Regimes from " + Fixed(r.fromK, 2) + " K to " + Fixed(r.toK, 2) +
                      " K (accurate solver, to 0.01 K)\n\n";
    std::vector<std::vector<std::string>> rows;
    rows.reserve(r.levels.size());
    for (const physics::LevelRegime &level : r.levels) {
        const bool donor = level.level.kind == physics::LevelKind::Donor;
        rows.push_back({(donor ? "donor " : "acceptor ") + std::to_string(level.number),
                        General(level.level.depthMeV), General(level.level.densityCm3),
                        General(level.degeneracy), Kelvin(level.half, r), Kelvin(level.mostly, r)});
    }
    out += Table({{"level", 12},
                  {"depth meV", 11},
                  {"density cm^-3", 15},
                  {"g", 6},
                  {"50 % ionised", 14},
                  {"90 % ionised", 14}},
                 rows);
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
    for (const physics::ArrheniusLine &line : a.fits)
        out += Correction(line, carrier);
    for (const std::string &note : ArrheniusNotes(a))
        out += "  note: " + note + '\n';
    return out;
}

} // namespace

std::string AnalysisText(const Analysis &analysis) {
    std::string out = RegimeTable(analysis.regimes);
    if (analysis.arrhenius) out += ArrheniusText(*analysis.arrhenius);
    return out;
}

} // namespace tessmar::cli
