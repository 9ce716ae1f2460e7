#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "AnalysisNotes.h"
#include "AnalysisReport.h"
#include "CliText.h"
#include "DisplayWidth.h"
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
// each at least as wide as the layout asks and one column wider than its
// widest cell, so that two cells never touch whatever the numbers or the
// language (widths in terminal columns: a Japanese character takes two).
struct Column {
    std::string heading;
    std::size_t width;
};

std::string Table(std::vector<Column> columns, const std::vector<std::vector<std::string>> &rows) {
    for (Column &column : columns)
        column.width = std::max(column.width, DisplayWidth(column.heading) + 1);
    for (const std::vector<std::string> &row : rows)
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c].width = std::max(columns[c].width, DisplayWidth(row[c]) + 1);
    const auto line = [&](const auto &cellOf) {
        std::string text;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string &cell = cellOf(c);
            text +=
                c == 0 ? LeftAligned(cell, columns[c].width) : RightAligned(cell, columns[c].width);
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
    std::string out =
        CliText(QT_TRANSLATE_NOOP("tessmar-cli",
                                  "Regimes from %1 K to %2 K (accurate solver, to 0.01 K)"),
                {Fixed(r.fromK, 2), Fixed(r.toK, 2)}) +
        "\n\n";
    std::vector<std::vector<std::string>> rows;
    rows.reserve(r.levels.size());
    for (const physics::LevelRegime &level : r.levels) {
        const bool donor = level.level.kind == physics::LevelKind::Donor;
        const std::string number = std::to_string(level.number);
        rows.push_back({donor ? CliText(QT_TRANSLATE_NOOP("tessmar-cli", "donor %1"), {number})
                              : CliText(QT_TRANSLATE_NOOP("tessmar-cli", "acceptor %1"), {number}),
                        General(level.level.depthMeV), General(level.level.densityCm3),
                        General(level.degeneracy), Kelvin(level.half, r), Kelvin(level.mostly, r)});
    }
    out += Table({{CliText(QT_TRANSLATE_NOOP("tessmar-cli", "level")), 12},
                  {CliText(QT_TRANSLATE_NOOP("tessmar-cli", "depth meV")), 11},
                  {CliText(QT_TRANSLATE_NOOP("tessmar-cli", "density cm^-3")), 15},
                  {"g", 6},
                  {CliText(QT_TRANSLATE_NOOP("tessmar-cli", "50 % ionised")), 14},
                  {CliText(QT_TRANSLATE_NOOP("tessmar-cli", "90 % ionised")), 14}},
                 rows);
    if (r.levels.empty())
        out += CliText(QT_TRANSLATE_NOOP("tessmar-cli", "(no level with a density)")) + "\n";
    for (const physics::LevelRegime &level : r.levels)
        if (!level.half.rising || !level.mostly.rising) {
            out += CliText(QT_TRANSLATE_NOOP("tessmar-cli",
                                             "* the fraction falls through the mark there")) +
                   "\n";
            break;
        }
    out += "\n" +
           CliText(QT_TRANSLATE_NOOP("tessmar-cli",
                                     "intrinsic onset, n_i = |sum Nd - sum Na| = %1 cm^-3: %2"),
                   {General(r.netDopingCm3), Kelvin(r.intrinsicOnset, r)}) +
           '\n';
    if (r.saturationFromK)
        out += CliText(QT_TRANSLATE_NOOP("tessmar-cli",
                                         "saturation (the majority levels 90 % ionised) from %1 K"),
                       {Fixed(*r.saturationFromK, 2)}) +
               "\n";
    return out;
}

std::string Correction(const physics::ArrheniusLine &line, const std::string &carrier) {
    const bool uncompensated = line.prefactorExponent == physics::kUncompensatedExponent;
    const char *source =
        uncompensated
            ? QT_TRANSLATE_NOOP("tessmar-cli",
                                "ln(%1 / T^3/4), uncompensated freeze-out: E = %2 +- %3 "
                                "meV, level depth 2E = %4 meV")
            : QT_TRANSLATE_NOOP("tessmar-cli", "ln(%1 / T^3/2), compensated freeze-out: E "
                                               "= %2 +- %3 meV, level depth E = %4 meV");
    return "  " +
           CliText(source, {carrier, Fixed(line.energyMeV, 3), Sigma(line.sigmaMeV),
                            Fixed(physics::LevelDepthMeV(line), 3)}) +
           "\n";
}

std::string ArrheniusText(const physics::ArrheniusResult &a) {
    const std::string carrier = a.carrier == physics::Carrier::Electrons ? "n" : "p";
    std::string out =
        "\n" +
        CliText(
            QT_TRANSLATE_NOOP("tessmar-cli", "Arrhenius fit of %1 from %2 K to %3 K, %4 points"),
            {carrier, General(a.fromK), General(a.toK), std::to_string(a.points)}) +
        "\n";
    out += "  " +
           CliText(QT_TRANSLATE_NOOP("tessmar-cli", "slope energy of ln %1: %2 +- %3 meV"),
                   {carrier, Fixed(a.raw.energyMeV, 3), Sigma(a.raw.sigmaMeV)}) +
           "\n";
    for (const physics::ArrheniusLine &line : a.fits)
        out += Correction(line, carrier);
    for (const MessageText &note : ArrheniusNotes(a))
        out += "  " + CliText(QT_TRANSLATE_NOOP("tessmar-cli", "note: %1"), {note}) + '\n';
    return out;
}

} // namespace

std::string AnalysisText(const Analysis &analysis) {
    std::string out = RegimeTable(analysis.regimes);
    if (analysis.arrhenius) out += ArrheniusText(*analysis.arrhenius);
    return out;
}

} // namespace tessmar::cli
