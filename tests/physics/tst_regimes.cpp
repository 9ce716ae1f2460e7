// The regimes of a crystal: the temperatures of 50 % and 90 % ionisation and
// the intrinsic onset, against closed forms and against the solver itself
// on either side of each crossing.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "AccurateSolver.h"
#include "AnalysisError.h"
#include "Material.h"
#include "PhysicsChecks.h"
#include "PointDetails.h"
#include "Regimes.h"

using namespace tessmar::physics;
using tessmar::physics::test::Show;
using tessmar::physics::test::WithinAbsolute;

namespace {

// The regimes are shown to 0.01 K.
constexpr long double kRegimeCheckK = 0.01L;
// The closed forms below are solved to far better than that.
constexpr long double kClosedFormResolutionK = 1e-9L;
// The scan below each crossing that shows it is the lowest, K.
constexpr long double kLowestCheckStepK = 0.05L;

// The root of a function rising with T, by halving [1 K, high].
long double RisingRoot(const std::function<long double(long double)> &f, long double high = 2000) {
    long double low = 1;
    while (high - low > kClosedFormResolutionK) {
        const long double middle = (low + high) / 2;
        (f(middle) < 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

Model OneLevel(LevelKind kind, long double meV, long double cm3, std::optional<long double> g) {
    Model m;
    m.levels = {{kind, meV, cm3, g}};
    return m;
}

// A single donor of depth Ed, density Nd and degeneracy g, uncompensated,
// Boltzmann statistics, with the minority carriers negligible (below 1e-20
// of the majority at the 90 % temperatures of these cases, all below 200 K).
// A fraction f of the donors is ionised where
//   Nd+ / Nd = 1 / (1 + g exp((EF - Ec + Ed) / kT)) = f
//   =>  exp((EF - Ec) / kT) = (1 - f) / (f g) exp(-Ed / kT)
//   =>  n = Nc exp((EF - Ec) / kT) = Nc exp(-Ed / kT) (1 - f) / (f g),
// and neutrality n = Nd+ = f Nd gives
//   Nc(T) exp(-Ed / kT) = Nd g f^2 / (1 - f),
// for f = 1/2: Nc(T) exp(-Ed / kT) = Nd g / 2 (= Nd for the usual g = 2);
// for f = 0.9: Nd g 8.1. A single acceptor likewise with Nv, Ea, Na:
// p = Nv exp(-EF / kT) = Nv exp(-Ea / kT) (1 - f) / (f g) = f Na.
struct SingleLevelCase {
    const char *name;
    LevelKind kind;
    long double meV, cm3;
    std::optional<long double> g;
    long double defaultG;
};

void PrintTo(const SingleLevelCase &c, std::ostream *os) {
    *os << c.name;
}

class SingleLevel : public ::testing::TestWithParam<SingleLevelCase> {};

TEST_P(SingleLevel, IonisedWhereTheClosedFormSays) {
    const SingleLevelCase c = GetParam();
    const Model model = OneLevel(c.kind, c.meV, c.cm3, c.g);
    const Material &material = model.material;
    const long double g = c.g.value_or(c.defaultG);
    const long double depthJ = c.meV * material.electronVoltJ / 1000;
    const auto closedForm = [&](long double f) {
        return RisingRoot([&](long double t) {
            const EffectiveDensities states = EffectiveDensitiesAt(material, t);
            const long double band =
                c.kind == LevelKind::Donor ? states.conductionCm3 : states.valenceCm3;
            return std::log(band) - depthJ / (material.boltzmannJPerK * t) -
                   std::log(c.cm3 * g * f * f / (1 - f));
        });
    };
    const Regimes regimes = FindRegimes(model, 5, 700);
    ASSERT_EQ(regimes.levels.size(), 1u);
    const LevelRegime &level = regimes.levels[0];
    EXPECT_EQ(level.degeneracy, g);
    ASSERT_EQ(level.half.kind, CrossingKind::Crossed);
    ASSERT_EQ(level.mostly.kind, CrossingKind::Crossed);
    EXPECT_TRUE(WithinAbsolute(level.half.temperatureK, closedForm(0.5L), kRegimeCheckK)) << "50 %";
    EXPECT_TRUE(WithinAbsolute(level.mostly.temperatureK, closedForm(0.9L), kRegimeCheckK))
        << "90 %";
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, SingleLevel,
    ::testing::Values(SingleLevelCase{"donor", LevelKind::Donor, 39, 1e16, std::nullopt, 2},
                      SingleLevelCase{"donor_g1", LevelKind::Donor, 39, 1e14, 1.0L, 2},
                      SingleLevelCase{"deep_donor_g4", LevelKind::Donor, 100, 1e15, 4.0L, 2},
                      SingleLevelCase{"acceptor", LevelKind::Acceptor, 45, 1e16, std::nullopt, 4},
                      SingleLevelCase{"acceptor_g2", LevelKind::Acceptor, 45, 1e15, 2.0L, 4}),
    [](const auto &test) { return std::string(test.param.name); });

// Boltzmann statistics: n_i = sqrt(Nc Nv) exp(-Eg(T) / 2kT), rising with T;
// the onset is where it reaches the net doping.
TEST(Regimes, IntrinsicOnsetWhereTheClosedFormSays) {
    for (const long double net : {1e14L, 1e16L, 3e17L}) {
        SCOPED_TRACE("net doping " + Show(net));
        const Model model = OneLevel(LevelKind::Donor, 39, net, std::nullopt);
        const Material &material = model.material;
        const long double expected = RisingRoot([&](long double t) {
            const EffectiveDensities s = EffectiveDensitiesAt(material, t);
            return std::log(std::sqrt(s.conductionCm3 * s.valenceCm3)) -
                   BandGapJ(material, t) / (2 * material.boltzmannJPerK * t) - std::log(net);
        });
        const Regimes regimes = FindRegimes(model, 10, 1500);
        ASSERT_EQ(regimes.intrinsicOnset.kind, CrossingKind::Crossed);
        EXPECT_TRUE(WithinAbsolute(regimes.intrinsicOnset.temperatureK, expected, kRegimeCheckK));
    }
}

// The presets of the parameter menu with compensation (2, 3: p-type, 4: two
// levels of each kind): the solver's own fraction lies on either side of the
// mark 0.01 K either side of each crossing, and on the starting side all the
// way below it, so the crossing is the lowest.
struct PresetCase {
    const char *name;
    long double ed1, ed2, ea1, ea2, nd1, nd2, na1, na2;
};

void PrintTo(const PresetCase &c, std::ostream *os) {
    *os << c.name;
}

class PresetRegimes : public ::testing::TestWithParam<PresetCase> {};

TEST_P(PresetRegimes, CrossingsAreRootsToTheHundredthOfAKelvin) {
    const PresetCase c = GetParam();
    Model model;
    model.levels = {{LevelKind::Donor, c.ed1, c.nd1, std::nullopt},
                    {LevelKind::Donor, c.ed2, c.nd2, std::nullopt},
                    {LevelKind::Acceptor, c.ea1, c.na1, std::nullopt},
                    {LevelKind::Acceptor, c.ea2, c.na2, std::nullopt}};
    constexpr long double kFrom = 10, kTo = 700;
    const Regimes regimes = FindRegimes(model, kFrom, kTo);
    int crossings = 0;
    const auto check = [&](const Crossing &crossing, long double mark,
                           const std::function<long double(long double)> &value,
                           const std::string &what) {
        SCOPED_TRACE(what);
        const bool startsAbove = value(kFrom) >= mark;
        if (crossing.kind != CrossingKind::Crossed) {
            EXPECT_EQ(crossing.kind,
                      startsAbove ? CrossingKind::AboveThroughout : CrossingKind::BelowThroughout);
            EXPECT_EQ(value(kTo) >= mark, startsAbove);
            return;
        }
        ++crossings;
        EXPECT_EQ(crossing.rising, !startsAbove);
        const long double t = crossing.temperatureK;
        EXPECT_EQ(value(t - kRegimeCheckK) >= mark, startsAbove)
            << "at " << Show(t - kRegimeCheckK) << " K";
        EXPECT_NE(value(t + kRegimeCheckK) >= mark, startsAbove)
            << "at " << Show(t + kRegimeCheckK) << " K";
        for (long double below = kFrom; below < t - kRegimeCheckK; below += kLowestCheckStepK)
            ASSERT_EQ(value(below) >= mark, startsAbove) << "crossed already at " << Show(below);
    };
    for (const LevelRegime &level : regimes.levels) {
        const auto fraction = [&](long double t) {
            return SolveAccurate(model, t).levels[level.index].ionised;
        };
        const std::string name =
            std::string(level.level.kind == LevelKind::Donor ? "donor " : "acceptor ") +
            std::to_string(level.number);
        check(level.half, kHalfIonised, fraction, name + " 50 %");
        check(level.mostly, kMostlyIonised, fraction, name + " 90 %");
    }
    check(
        regimes.intrinsicOnset, regimes.netDopingCm3,
        [&](long double t) { return IntrinsicAt(model.material, model.statistics, t).densityCm3; },
        "intrinsic onset");
    EXPECT_GT(crossings, 2) << "the case must cross something";
}

INSTANTIATE_TEST_SUITE_P(
    Regimes, PresetRegimes,
    ::testing::Values(PresetCase{"compensated", 39, 0, 45, 0, 1e16, 0, 1e15, 0},
                      PresetCase{"ptype", 39, 0, 45, 0, 1e15, 0, 1e16, 0},
                      PresetCase{"two_of_each", 39, 100, 45, 100, 2e15, 2e15, 1e15, 1e15}),
    [](const auto &test) { return std::string(test.param.name); });

// What lies outside the range: a narrow cold range sees the donor below
// both marks and the crystal far from intrinsic; levels without a density
// are left out, and the numbering within each kind is the engine's.
TEST(Regimes, NoneWhenTheRangeHoldsNoCrossing) {
    Model model;
    model.levels = {{LevelKind::Donor, 39, 0, std::nullopt},
                    {LevelKind::Donor, 39, 1e16, std::nullopt},
                    {LevelKind::Acceptor, 45, 1e15, std::nullopt}};
    const Regimes cold = FindRegimes(model, 10, 20);
    ASSERT_EQ(cold.levels.size(), 2u);
    EXPECT_EQ(cold.levels[0].number, 2);
    EXPECT_EQ(cold.levels[0].half.kind, CrossingKind::BelowThroughout);
    EXPECT_EQ(cold.levels[1].level.kind, LevelKind::Acceptor);
    EXPECT_EQ(cold.levels[1].half.kind, CrossingKind::AboveThroughout) << "compensating acceptor";
    EXPECT_EQ(cold.intrinsicOnset.kind, CrossingKind::BelowThroughout);
    EXPECT_FALSE(cold.saturationFromK);

    const Regimes warm = FindRegimes(model, 200, 300);
    EXPECT_EQ(warm.levels[0].mostly.kind, CrossingKind::AboveThroughout);
    EXPECT_EQ(warm.saturationFromK, 200) << "saturated from the start of the range";

    Model undoped;
    EXPECT_EQ(FindRegimes(undoped, 10, 20).intrinsicOnset.kind, CrossingKind::AboveThroughout)
        << "an undoped crystal is intrinsic throughout";
}

// A sweep may run from 0 K (its first point at 0.05 K) or past the closing
// of the band gap (near 2,998 K for the classic crystal). The regimes cover
// what the engine can solve: the doped crystal from 0.05 K, with n_i below
// extended precision taken as 0 there; the undoped one only from about 1 K;
// up to the last scan temperature below the gap's closing.
TEST(Regimes, RangeNarrowedToWhatTheEngineSolves) {
    const Model compensated = [] {
        Model m;
        m.levels = {{LevelKind::Donor, 39, 1e16, std::nullopt},
                    {LevelKind::Acceptor, 45, 1e15, std::nullopt}};
        return m;
    }();
    const Regimes cold = FindRegimes(compensated, 0.05L, 20);
    EXPECT_EQ(cold.fromK, 0.05L);
    EXPECT_EQ(cold.intrinsicOnset.kind, CrossingKind::BelowThroughout);
    EXPECT_EQ(DetailsAt(compensated, 0.05L, 1.13L * compensated.material.electronVoltJ)
                  .intrinsic.densityCm3,
              0);

    const Regimes undoped = FindRegimes(Model{}, 0.05L, 20);
    EXPECT_GT(undoped.fromK, 0.5L);
    EXPECT_LT(undoped.fromK, 1.5L);

    const Regimes hot = FindRegimes(compensated, 300, 5000);
    const long double closing =
        RisingRoot([&](long double t) { return -BandGapJ(compensated.material, t); }, 5000);
    std::printf("the gap closes at %.3Lf K, the regimes end at %.3Lf K\n", closing, hot.toK);
    EXPECT_LT(hot.toK, closing);
    EXPECT_GT(hot.toK, closing / kRegimeScanRatio);
    // The donor, saturated from 300 K, falls back through 90 % as the gap
    // narrows: saturation still starts with the range.
    ASSERT_EQ(hot.levels[0].mostly.kind, CrossingKind::Crossed);
    EXPECT_FALSE(hot.levels[0].mostly.rising);
    EXPECT_EQ(hot.saturationFromK, hot.fromK);
}

// Acceptors at exactly half the donors hold the donor at 0.5 + n/Nd, with
// n/Nd some 1e-21 at 10 K: within rounding of the mark, but above it at
// every temperature. It must not cross where the rounding happens to fall,
// wherever the range starts.
TEST(Regimes, ExactlyHalfCompensatedDonorStaysAboveHalf) {
    Model model;
    model.material = *FindBuiltinMaterial("si");
    model.levels = {{LevelKind::Donor, 45, 1e15, std::nullopt},
                    {LevelKind::Acceptor, 45, 5e14, std::nullopt}};
    for (const long double from : {5.0L, 10.0L, 10.15L}) {
        SCOPED_TRACE("from " + Show(from));
        const Regimes regimes = FindRegimes(model, from, 700);
        EXPECT_EQ(regimes.levels[0].half.kind, CrossingKind::AboveThroughout)
            << Show(regimes.levels[0].half.temperatureK);
        EXPECT_EQ(regimes.levels[0].mostly.kind, CrossingKind::Crossed);
    }
}

// Many levels, each crossing its marks at its own temperatures (depths
// spread over 20-80 meV beside the default donor): every crossing is still
// a root to 0.01 K of the solver's own fraction, and the levels share the
// solves of the scan intervals they cross in: 200 more levels over the same
// depths add some 500 solves, where halving each of their 400 crossings
// alone would add more than 400 x 6 (the narrowest scan interval, 0.05 K at
// 10 K, takes 6 halvings to 0.001 K). The solves are bounded by a few per
// scan interval whatever the number of levels. Progress is told up to its
// total.
Model SpreadDonors(int count) {
    Model model;
    for (int i = 0; i < count; ++i)
        model.levels.push_back({LevelKind::Donor, 20 + 60.0L * i / count, 1e12, std::nullopt});
    model.levels.push_back({LevelKind::Donor, 39, 1e16, std::nullopt});
    return model;
}

TEST(Regimes, ManyLevelsShareTheirSolves) {
    const Model model = SpreadDonors(200);
    std::size_t told = 0, total = 0;
    const Regimes many = FindRegimes(model, 10, 700, [&](std::size_t done, std::size_t all) {
        EXPECT_GE(done, told);
        told = done;
        total = all;
    });
    EXPECT_EQ(told, total);
    ASSERT_EQ(many.levels.size(), 201u);
    for (std::size_t k = 0; k < many.levels.size(); k += 20) {
        const LevelRegime &level = many.levels[k];
        SCOPED_TRACE("donor " + std::to_string(level.number));
        for (const auto &[crossing, mark] :
             {std::pair{level.half, kHalfIonised}, std::pair{level.mostly, kMostlyIonised}}) {
            ASSERT_EQ(crossing.kind, CrossingKind::Crossed);
            const auto fraction = [&](long double t) {
                return SolveAccurate(model, t).levels[level.index].ionised;
            };
            EXPECT_LT(fraction(crossing.temperatureK - kRegimeCheckK), mark);
            EXPECT_GE(fraction(crossing.temperatureK + kRegimeCheckK), mark);
        }
    }

    const Regimes twice = FindRegimes(SpreadDonors(400), 10, 700);
    std::printf("201 levels: %zu solves, 401 levels: %zu\n", many.solves, twice.solves);
    EXPECT_LT(twice.solves, many.solves + 1000);
}

TEST(Regimes, RefusesARangeThatIsNotOne) {
    const Model model = OneLevel(LevelKind::Donor, 39, 1e16, std::nullopt);
    EXPECT_THROW(FindRegimes(model, 0, 100), AnalysisError);
    EXPECT_THROW(FindRegimes(model, 100, 10), AnalysisError);
    EXPECT_THROW(FindRegimes(model, 10, INFINITY), AnalysisError);
}

} // namespace
