// tessmar-cli analyze and sweep --columns extended as a user runs them:
// the regimes and the Arrhenius fit of the presets, the JSON's shape, a
// saved run analysed as its sweep, and the extended columns against the
// laws they must obey.
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CliRun.h"
#include "TempDir.h"

using tessmar::test::CliRun;
using tessmar::test::RunCli;
using tessmar::test::TempDir;

namespace {

// The regimes are shown to 0.01 K; the Arrhenius depth is asked within
// 0.2 meV of the level's.
constexpr double kShownKelvin = 0.01;
constexpr double kDepthToleranceMeV = 0.2;
// Twice a value against its double, meV.
constexpr double kRoundingMeV = 1e-12;
// A fit of densities written in 15 digits, relative.
constexpr double kFileDigitsRelative = 1e-12;
// n p = n_i^2 and P = N from 17-digit columns.
constexpr long double kColumnTolerance = 1e-10L;

nlohmann::ordered_json AnalyzeJson(const std::string &arguments) {
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    return nlohmann::ordered_json::parse(run.out);
}

std::vector<std::string> Keys(const nlohmann::ordered_json &object) {
    std::vector<std::string> keys;
    for (const auto &item : object.items())
        keys.push_back(item.key());
    return keys;
}

::testing::AssertionResult Within(double computed, double expected, double allowed) {
    if (std::fabs(computed - expected) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "computed " << computed << ", expected " << expected << ", allowed " << allowed;
}

// The default donor over 12-25 K at the default step: the keys in their
// order, the level's regimes as the README gives them, and the
// uncompensated correction giving back the 39 meV depth.
TEST(CliAnalyze, JsonShapeOfTheDefaultDonor) {
    const auto json = AnalyzeJson("analyze --arrhenius 12:25 --json");
    EXPECT_EQ(Keys(json), (std::vector<std::string>{"levels", "intrinsic_onset_K",
                                                    "intrinsic_onset_status", "arrhenius"}));
    ASSERT_EQ(json["levels"].size(), 1u) << "levels without a density are left out";
    const auto &level = json["levels"][0];
    EXPECT_EQ(Keys(level),
              (std::vector<std::string>{"kind", "index", "energy_meV", "density_cm3", "degeneracy",
                                        "T50_K", "T50_status", "T90_K", "T90_status"}));
    EXPECT_EQ(level["kind"], "donor");
    EXPECT_EQ(level["index"], 1);
    EXPECT_EQ(level["energy_meV"], 39.0);
    EXPECT_EQ(level["density_cm3"], 1e16);
    EXPECT_EQ(level["degeneracy"], 2.0);
    EXPECT_TRUE(Within(level["T50_K"], 76.60, kShownKelvin));
    EXPECT_TRUE(Within(level["T90_K"], 119.43, kShownKelvin));
    EXPECT_TRUE(Within(json["intrinsic_onset_K"], 674.16, kShownKelvin));

    const auto &fit = json["arrhenius"];
    EXPECT_EQ(Keys(fit),
              (std::vector<std::string>{"from_K", "to_K", "points", "carrier", "slope_energy_meV",
                                        "prefactor_exponent", "corrected_energy_meV", "sigma_meV",
                                        "level_depth_meV", "depth_valid", "notes"}));
    EXPECT_EQ(fit["from_K"], 12.0);
    EXPECT_EQ(fit["to_K"], 25.0);
    EXPECT_EQ(fit["points"], 131) << "12 K and 25 K included, whatever the rounding of the steps";
    EXPECT_EQ(fit["carrier"], "n");
    EXPECT_EQ(fit["prefactor_exponent"], 0.75);
    EXPECT_TRUE(Within(fit["level_depth_meV"], 39, kDepthToleranceMeV));
    EXPECT_EQ(fit["depth_valid"], true);
    EXPECT_TRUE(fit["notes"].empty());
    EXPECT_TRUE(Within(fit["corrected_energy_meV"].get<double>() * 2,
                       fit["level_depth_meV"].get<double>(), kRoundingMeV));
    std::printf("default donor: T50 %.2f K, T90 %.2f K, onset %.2f K; slope %.4f meV, corrected "
                "%.5f +- %.2g meV, depth %.4f meV\n",
                level["T50_K"].get<double>(), level["T90_K"].get<double>(),
                json["intrinsic_onset_K"].get<double>(), fit["slope_energy_meV"].get<double>(),
                fit["corrected_energy_meV"].get<double>(), fit["sigma_meV"].get<double>(),
                fit["level_depth_meV"].get<double>());
}

// The compensated presets, and the p-type one on holes, through the
// classic sweep and the accurate solver alike.
TEST(CliAnalyze, CompensatedPresetsGiveTheDepthWithThreeHalves) {
    struct Case {
        const char *options;
        const char *carrier;
        double depthMeV;
    };
    for (const Case &c :
         {Case{"--preset 2", "n", 39}, Case{"--preset 2 --solver accurate", "n", 39},
          Case{"--preset 3", "p", 45}}) {
        SCOPED_TRACE(c.options);
        const auto json =
            AnalyzeJson(std::string("analyze ") + c.options + " --arrhenius 12:25 --json");
        const auto &fit = json["arrhenius"];
        EXPECT_EQ(fit["carrier"], c.carrier);
        EXPECT_EQ(fit["prefactor_exponent"], 1.5);
        EXPECT_TRUE(Within(fit["level_depth_meV"], c.depthMeV, kDepthToleranceMeV));
        // The compensating level is ionised from the start: no crossing.
        ASSERT_EQ(json["levels"].size(), 2u);
        const auto &minority = json["levels"][c.carrier == std::string("n") ? 1 : 0];
        EXPECT_TRUE(minority["T50_K"].is_null()) << minority;
        EXPECT_TRUE(minority["T90_K"].is_null()) << minority;
    }
}

// Where n passes the compensating density within the range both
// corrections are given and the single values are null; without
// --arrhenius there is no fit; the table says the same as the JSON.
TEST(CliAnalyze, MixedRangeTextAndNoFit) {
    const auto mixed = AnalyzeJson("analyze --na1 1E11 --ea1 45 --arrhenius 12:25 --json");
    const auto &fit = mixed["arrhenius"];
    EXPECT_TRUE(fit["prefactor_exponent"].is_null());
    ASSERT_EQ(fit["mixed_regimes"].size(), 2u);
    EXPECT_EQ(fit["mixed_regimes"][0]["prefactor_exponent"], 0.75);
    EXPECT_EQ(fit["mixed_regimes"][1]["prefactor_exponent"], 1.5);

    EXPECT_FALSE(AnalyzeJson("analyze --json").contains("arrhenius"));

    const CliRun text = RunCli("analyze --arrhenius 12:25");
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char *shown : {"76.60 K", "119.43 K", "674.16 K", "131 points", "38.99"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown << " in\n" << text.out;
    const CliRun mixedText = RunCli("analyze --na1 1E11 --ea1 45 --arrhenius 12:25");
    EXPECT_NE(mixedText.out.find("mixes regimes"), std::string::npos) << mixedText.out;
}

// A saved run is analysed with its own parameters and model: the file of a
// Fermi-Dirac sweep on silicon gives the regimes the same options give, and
// the fit of its densities as written (15 digits).
TEST(CliAnalyze, SavedRunAsItsSweep) {
    TempDir dir;
    const std::string options =
        "--preset 4 --solver accurate --statistics fermi-dirac --material si --step 1";
    ASSERT_EQ(RunCli("sweep " + options + " -o " + dir.File("run.dat")).status, 0);
    const auto fromFile =
        AnalyzeJson("analyze " + dir.File("run.dat") + " --arrhenius 20:40 --json");
    const auto fromOptions = AnalyzeJson("analyze " + options + " --arrhenius 20:40 --json");
    EXPECT_EQ(fromFile["levels"], fromOptions["levels"]);
    EXPECT_EQ(fromFile["intrinsic_onset_K"], fromOptions["intrinsic_onset_K"]);
    EXPECT_EQ(fromFile["arrhenius"]["points"], 21);
    for (const char *key : {"slope_energy_meV", "corrected_energy_meV", "level_depth_meV"})
        EXPECT_TRUE(Within(fromFile["arrhenius"][key], fromOptions["arrhenius"][key],
                           kFileDigitsRelative * fromOptions["arrhenius"][key].get<double>()))
            << key;
}

struct AnalyzeErrorCase {
    const char *arguments;
    int status;
    const char *message;
};

void PrintTo(const AnalyzeErrorCase &c, std::ostream *os) {
    *os << c.arguments;
}

class CliAnalyzeErrors : public ::testing::TestWithParam<AnalyzeErrorCase> {};

TEST_P(CliAnalyzeErrors, ExitStatusAndMessage) {
    const AnalyzeErrorCase c = GetParam();
    const CliRun run = RunCli(c.arguments);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    CliAnalyze, CliAnalyzeErrors,
    ::testing::Values(
        AnalyzeErrorCase{"analyze some.dat --nd1 1E15", 2,
                         "tessmar-cli: analyze takes a result FILE or sweep options, not both"},
        AnalyzeErrorCase{
            "analyze --arrhenius 25:12", 2,
            "tessmar-cli: --arrhenius takes T1:T2, two temperatures in K with T1 < T2, "
            "not '25:12'"},
        AnalyzeErrorCase{
            "analyze --arrhenius 12", 2,
            "tessmar-cli: --arrhenius takes T1:T2, two temperatures in K with T1 < T2, "
            "not '12'"},
        AnalyzeErrorCase{"analyze --arrhenius 12:12.15", 2,
                         "tessmar-cli: the fit from 12 K to 12.15 K needs at least 3 points of the "
                         "sweep, not 2"},
        AnalyzeErrorCase{
            "analyze --start 100 --arrhenius 12:25", 2,
            "tessmar-cli: the fit from 12 K to 25 K needs at least 3 points of the sweep, "
            "not 0"},
        AnalyzeErrorCase{"sweep --columns wide", 2,
                         "tessmar-cli: --columns must be plain, extended, transport or "
                         "extended,transport"},
        AnalyzeErrorCase{"sweep --columns transport,transport", 2,
                         "tessmar-cli: --columns must be plain, extended, transport or "
                         "extended,transport"},
        AnalyzeErrorCase{
            "sweep --columns transport", 2,
            "tessmar-cli: material 'classic' has no transport data: its relative "
            "permittivity, conductivity masses and lattice mobilities are not known, so "
            "mobility, resistivity and the Hall coefficient cannot be computed"}));

using CsvRow = std::map<std::string, long double>;

// The CSV as rows of named values, and its first four columns as text.
std::vector<CsvRow> ReadCsv(const std::string &csv, std::string *plain) {
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    std::vector<std::string> names;
    std::istringstream header(line);
    for (std::string name; std::getline(header, name, ',');)
        names.push_back(name);
    std::vector<CsvRow> rows;
    for (std::size_t n = 0; std::getline(in, line); ++n) {
        std::istringstream cells(line);
        CsvRow row;
        std::size_t column = 0;
        std::string firstFour;
        for (std::string cell; std::getline(cells, cell, ','); ++column) {
            char *end = nullptr;
            row[names.at(column)] = std::strtold(cell.c_str(), &end);
            EXPECT_EQ(*end, '\0') << "row " << n << ": " << cell;
            if (column < 4) firstFour += (column ? "," : "") + cell;
        }
        *plain += firstFour + '\n';
        rows.push_back(row);
    }
    return rows;
}

struct ColumnsCase {
    const char *options;
    std::vector<std::pair<const char *, long double>> donors, acceptors; // column, density
    bool massAction; // n p = n_i^2: Boltzmann, and p not lost below the double range
};

void PrintTo(const ColumnsCase &c, std::ostream *os) {
    *os << c.options;
}

class ExtendedColumns : public ::testing::TestWithParam<ColumnsCase> {};

// Every row balances, P = p + sum Nd+ = n + sum Na- = N, and under Boltzmann
// statistics n p = n_i^2, from the columns alone; the first four columns are
// those of --csv byte for byte. Preset 4 has all four levels; preset 2 with
// a further donor numbers it 3 (donor 2 has no density and no column).
TEST_P(ExtendedColumns, BalanceAndMassAction) {
    const ColumnsCase c = GetParam();
    const std::string options = std::string(c.options) + " --step 5";
    const CliRun extended = RunCli("sweep --columns extended " + options);
    ASSERT_EQ(extended.status, 0) << extended.err;
    std::string header = "T_K,EF_eV,n_cm3,p_cm3,ni_cm3,Ei_eV,Ec_eV";
    for (const auto &[name, density] : c.donors)
        header += std::string(",") + name;
    for (const auto &[name, density] : c.acceptors)
        header += std::string(",") + name;
    EXPECT_EQ(extended.out.substr(0, extended.out.find('\n')), header);

    std::string plain = "T_K,EF_eV,n_cm3,p_cm3\n";
    const std::vector<CsvRow> rows = ReadCsv(extended.out, &plain);
    EXPECT_EQ(plain, RunCli("sweep --csv " + options).out);
    ASSERT_EQ(rows.size(), 139u);
    long double worstBalance = 0, worstMassAction = 0;
    for (const CsvRow &row : rows) {
        long double positive = row.at("p_cm3"), negative = row.at("n_cm3");
        for (const auto &[name, density] : c.donors)
            positive += density * row.at(name);
        for (const auto &[name, density] : c.acceptors)
            negative += density * row.at(name);
        worstBalance = std::max(worstBalance, std::fabs(positive - negative) / positive);
        const long double ni = row.at("ni_cm3");
        if (c.massAction)
            worstMassAction = std::max(
                worstMassAction, std::fabs(row.at("n_cm3") * row.at("p_cm3") / (ni * ni) - 1));
        EXPECT_LT(row.at("Ei_eV"), row.at("Ec_eV"));
    }
    std::printf("%s: |P - N| / P up to %.3Lg, |n p / n_i^2 - 1| up to %.3Lg (allowed %.3Lg)\n",
                c.options, worstBalance, worstMassAction, kColumnTolerance);
    EXPECT_LE(worstBalance, kColumnTolerance);
    EXPECT_LE(worstMassAction, kColumnTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    CliAnalyze, ExtendedColumns,
    ::testing::Values(ColumnsCase{"--preset 4 --solver accurate",
                                  {{"donor1_ionised", 2e15L}, {"donor2_ionised", 2e15L}},
                                  {{"acceptor1_ionised", 1e15L}, {"acceptor2_ionised", 1e15L}},
                                  true},
                      ColumnsCase{"--preset 2 --donor 60:1E14 --solver accurate",
                                  {{"donor1_ionised", 1e16L}, {"donor3_ionised", 1e14L}},
                                  {{"acceptor1_ionised", 1e15L}},
                                  true},
                      // The classic search holds p in a double, 0 below 1e-308 (under 17 K).
                      ColumnsCase{"--preset 4",
                                  {{"donor1_ionised", 2e15L}, {"donor2_ionised", 2e15L}},
                                  {{"acceptor1_ionised", 1e15L}, {"acceptor2_ionised", 1e15L}},
                                  false}));

// The transport columns follow the extended ones, and hold together as
// sigma = q (n mu_n + p mu_p), rho = 1 / sigma, n_H = 1 / (q |R_H|) and
// mu_H = |R_H| sigma, read from the 17 digits of the CSV alone; a sample
// that turns intrinsic shows R_H of both signs.
TEST(CliAnalyze, TransportColumnsAfterTheExtendedOnes) {
    const std::string options =
        "--material si --solver accurate --step 5 --start 200 --end 700 --nd1 0 --ed2 0 --nd2 0 "
        "--ea1 45 --na1 1E13 --ea2 0 --na2 0";
    const CliRun run = RunCli("sweep --columns extended,transport " + options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "T_K,EF_eV,n_cm3,p_cm3,ni_cm3,Ei_eV,Ec_eV,acceptor1_ionised,mu_n_cm2_per_Vs,"
              "mu_p_cm2_per_Vs,sigma_S_per_cm,rho_ohm_cm,RH_cm3_per_C,n_Hall_cm3,"
              "mu_Hall_cm2_per_Vs");
    std::string plain = "T_K,EF_eV,n_cm3,p_cm3\n";
    const std::vector<CsvRow> rows = ReadCsv(run.out, &plain);
    EXPECT_EQ(plain, RunCli("sweep --csv " + options).out);
    const long double q = 1.602176634e-19L;
    constexpr long double kDigits = 1e-15L; // 17 significant digits, a few roundings
    // |a / b - 1| within the digits.
    const auto same = [&](long double a, long double b) {
        return ::testing::AssertionResult(std::fabs(a / b - 1) <= kDigits)
               << static_cast<double>(a) << " against " << static_cast<double>(b);
    };
    bool positive = false, negative = false;
    for (const CsvRow &row : rows) {
        SCOPED_TRACE(std::to_string(static_cast<double>(row.at("T_K"))) + " K");
        const long double sigma = row.at("sigma_S_per_cm"), hall = row.at("RH_cm3_per_C");
        const long double conduction = q * (row.at("n_cm3") * row.at("mu_n_cm2_per_Vs") +
                                            row.at("p_cm3") * row.at("mu_p_cm2_per_Vs"));
        EXPECT_TRUE(same(sigma, conduction));
        EXPECT_TRUE(same(row.at("rho_ohm_cm") * sigma, 1));
        EXPECT_TRUE(same(row.at("n_Hall_cm3") * q * std::fabs(hall), 1));
        EXPECT_TRUE(same(row.at("mu_Hall_cm2_per_Vs"), std::fabs(hall) * sigma));
        (hall > 0 ? positive : negative) = true;
    }
    EXPECT_TRUE(positive && negative) << "p-type at 200 K, intrinsic at 700 K";
}

} // namespace
