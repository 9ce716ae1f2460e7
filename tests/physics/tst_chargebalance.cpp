// The charge balance at a given Fermi level: densities, occupancies with
// their degeneracies, and the refusal of a bad level.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "AccurateSolver.h"
#include "ChargeBalance.h"
#include "FermiDirac.h"
#include "PhysicsChecks.h"
#include "PhysicsErrors.h"

using namespace tessmar;
using namespace tessmar::physics;
using tessmar::physics::test::WithinRelative;

namespace {

// Relative rounding of a few extended operations on exponents of some tens.
constexpr long double kBalanceRounding = 1e-17L;

Model TwoLevels(Statistics statistics = Statistics::Boltzmann) {
    Model m;
    m.statistics = statistics;
    m.levels = {{LevelKind::Donor, 39, 1e16L, {}},
                {LevelKind::Acceptor, 45, 1e15L, {}},
                {LevelKind::Donor, 100, 3e15L, 3.0L},
                {LevelKind::Acceptor, 160, 0, {}},
                // On the band edges: one empty, one not.
                {LevelKind::Donor, 0, 0, {}},
                {LevelKind::Acceptor, 0, 2e14L, {}}};
    return m;
}

// The occupancies written out directly: Nd+/Nd = 1 / (1 + g exp((EF - Ed)/kT)),
// Na-/Na = 1 / (1 + g exp((Ea - EF)/kT)), and the neutral parts as
// g e / (1 + g e), none of them a difference from 1.
TEST(ChargeBalance, OccupanciesFollowTheirDefinitionAtAnyFermiLevel) {
    const Model m = TwoLevels();
    const BandConditions band = ConditionsAt(m.material, 150);
    const long double kT = band.kTJ;
    for (const long double efEv : {0.05L, 0.3L, 0.6L, 1.0L, 1.09L, 1.12L, 1.2L}) {
        SCOPED_TRACE("EF = " + tessmar::physics::test::Show(efEv) + " eV");
        const long double ef = efEv * m.material.electronVoltJ;
        const ChargeDensities d = ChargesAt(m, band, ef);
        ASSERT_EQ(d.levels.size(), m.levels.size());
        for (std::size_t i = 0; i < m.levels.size(); ++i) {
            const Level &level = m.levels[i];
            const long double g = DegeneracyOf(level, m.material);
            const long double depth = DepthJ(level, m.material);
            const long double e = level.kind == LevelKind::Donor
                                      ? g * std::exp((ef - (band.conductionJ - depth)) / kT)
                                      : g * std::exp((depth - ef) / kT);
            EXPECT_TRUE(WithinRelative(d.levels[i].ionised, 1 / (1 + e), kBalanceRounding))
                << "level " << i;
            EXPECT_TRUE(WithinRelative(d.levels[i].neutral, e / (1 + e), kBalanceRounding))
                << "level " << i;
        }
        EXPECT_TRUE(WithinRelative(
            d.electronsCm3, band.conductionStatesCm3 * std::exp((ef - band.conductionJ) / kT),
            kBalanceRounding));
        EXPECT_TRUE(WithinRelative(d.holesCm3, band.valenceStatesCm3 * std::exp(-ef / kT),
                                   kBalanceRounding));
        const long double positive =
            d.holesCm3 + 1e16L * d.levels[0].ionised + 3e15L * d.levels[2].ionised;
        const long double negative =
            d.electronsCm3 + 1e15L * d.levels[1].ionised + 2e14L * d.levels[5].ionised;
        EXPECT_TRUE(WithinRelative(d.positiveCm3, positive, kBalanceRounding));
        EXPECT_TRUE(WithinRelative(d.negativeCm3, negative, kBalanceRounding));
    }
}

TEST(ChargeBalance, DegeneracyDefaultsToTheMaterials) {
    Model m = TwoLevels();
    m.material.donorDegeneracy = 1;
    m.material.acceptorDegeneracy = 6;
    EXPECT_EQ(DegeneracyOf(m.levels[0], m.material), 1);
    EXPECT_EQ(DegeneracyOf(m.levels[1], m.material), 6);
    EXPECT_EQ(DegeneracyOf(m.levels[2], m.material), 3) << "a level's own g wins";
    const BandConditions band = ConditionsAt(m.material, 100);
    const long double ef = band.conductionJ - DepthJ(m.levels[0], m.material);
    // At EF on the donor level: ionised fraction 1 / (1 + g).
    EXPECT_TRUE(WithinRelative(ChargesAt(m, band, ef).levels[0].ionised, 0.5L, kBalanceRounding));
}

// A donor 0.5 eV above EF at 100 K is ionised but for a part of 1e-25: that
// part is kept, not lost against 1.
TEST(ChargeBalance, SmallPartsAreNotLostAgainstOne) {
    const Model m = TwoLevels();
    const BandConditions band = ConditionsAt(m.material, 100);
    const long double donorLevel = band.conductionJ - DepthJ(m.levels[0], m.material);
    const long double ef = donorLevel - 0.5L * m.material.electronVoltJ;
    const ChargeDensities d = ChargesAt(m, band, ef);
    const long double expected = 2 * std::exp((ef - donorLevel) / band.kTJ);
    EXPECT_LT(expected, 1e-24L);
    EXPECT_TRUE(WithinRelative(d.levels[0].neutral, expected, 1e-15L));
    EXPECT_EQ(d.levels[0].ionised, 1);
}

TEST(ChargeBalance, FermiDiracCarriersUseTheIntegral) {
    const Model m = TwoLevels(Statistics::FermiDirac);
    const BandConditions band = ConditionsAt(m.material, 300);
    for (const long double etaN : {-30.0L, -1.0L, 0.0L, 4.0L}) {
        const long double ef = band.conductionJ + etaN * band.kTJ;
        const ChargeDensities d = ChargesAt(m, band, ef);
        EXPECT_TRUE(
            WithinRelative(d.electronsCm3, band.conductionStatesCm3 * FermiDiracHalf(etaN), 1e-15L))
            << "eta_n = " << tessmar::physics::test::Show(etaN);
        EXPECT_TRUE(WithinRelative(d.holesCm3,
                                   band.valenceStatesCm3 * FermiDiracHalf(-ef / band.kTJ), 1e-15L))
            << "eta_n = " << tessmar::physics::test::Show(etaN);
    }
}

TEST(ChargeBalance, LevelsAreNumberedWithinTheirKind) {
    const std::vector<Level> levels = {
        {LevelKind::Donor, 39, 1, {}},    {LevelKind::Donor, 100, 1, {}},
        {LevelKind::Acceptor, 45, 1, {}}, {LevelKind::Acceptor, 100, 1, {}},
        {LevelKind::Donor, 200, 1, {}},   {LevelKind::Acceptor, 300, 1, {}}};
    const int expected[] = {1, 2, 1, 2, 3, 3};
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(NumberInKind(levels, i), expected[i]) << "level " << i;
}

TEST(ChargeBalance, BadLevelsAreRefusedByName) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const struct {
        const char *what;
        Level level;
        const char *named;
    } cases[] = {
        {"negative density", {LevelKind::Acceptor, 45, -1e15L, {}}, "acceptor 2: the density"},
        {"density not a number", {LevelKind::Donor, 45, nan, {}}, "donor 2: the density"},
        {"depth not a number", {LevelKind::Donor, nan, 1e15L, {}}, "donor 2: the depth"},
        {"zero degeneracy", {LevelKind::Acceptor, 45, 1e15L, 0.0L}, "acceptor 2: the degeneracy"},
    };
    for (const auto &c : cases) {
        Model m;
        m.levels = {
            {LevelKind::Donor, 39, 1e16L, {}}, {LevelKind::Acceptor, 45, 1e15L, {}}, c.level};
        try {
            SolveAccurate(m, 300);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ModelError &e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos)
                << c.what << ": " << e.what();
        }
        EXPECT_THROW(ChargesAt(m, ConditionsAt(m.material, 300), 0), ModelError) << c.what;
    }
}

} // namespace
