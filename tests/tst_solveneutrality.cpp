// The neutral Fermi level at one temperature.
#include <cmath>
#include <gtest/gtest.h>

#include "ClassicState.h"
#include "FakePlatform.h"
#include "FloatErrors.h"
#include "NumberText.h"
#include "ReadParameters.h"
#include "StateHelpers.h"
#include "SweepHandler.h"

using namespace tessmar;
using tessmar::test::FakePlatform;
using tessmar::test::Parameters;
using tessmar::test::SolveAt;

namespace {

struct Reference {
    double temp;
    const char *efEv, *n, *p;
    double iterations;
};

class DefaultDoping : public ::testing::TestWithParam<Reference> {};

// Values of an independent computation of the same arithmetic, in the
// 15-digit form that the file and the readout show.
TEST_P(DefaultDoping, MatchesTheReferenceComputation) {
    const StateRecord s = SolveAt(GetParam().temp);
    EXPECT_EQ(FloatToStr(s.EFeV), GetParam().efEv);
    EXPECT_EQ(FloatToStr(s.ElectronDensity), GetParam().n);
    EXPECT_EQ(FloatToStr(s.HoleDensity), GetParam().p);
    EXPECT_EQ(s.IterCount, GetParam().iterations);
}

INSTANTIATE_TEST_SUITE_P(
    Reference, DefaultDoping,
    ::testing::Values(
        Reference{700, "0.486163166980486", "2.15144355611953E16", "1.15225046689368E16", 52},
        Reference{300, "0.918762965995906", "9.96851656165398E15", "3753.41996909827", 50},
        Reference{10, "1.14889826731842", "4376198.38023726", "0", 26}));

TEST(SolveNeutrality, DefaultDopingPhysics) {
    const StateRecord room = SolveAt(300);
    EXPECT_NEAR(room.ElectronDensity, 1e16, 0.01e16) << "donors nearly all ionised";
    EXPECT_LT(room.HoleDensity, 1e16 * 1e-10);
    EXPECT_GT(room.EFeV, 0.5) << "n-type: above mid-gap";

    const StateRecord cold = SolveAt(10);
    EXPECT_EQ(cold.HoleDensity, 0) << "below the range of a double once stored";
    EXPECT_GT(cold.EFeV * 1.602e-19, cold.Ec - cold.Ed1J) << "EF between donor level and Ec";
    EXPECT_LT(cold.EFeV * 1.602e-19, cold.Ec);

    const StateRecord hot = SolveAt(700);
    EXPECT_LT(hot.ElectronDensity / hot.HoleDensity, 2) << "intrinsic carriers take over";
}

TEST(SolveNeutrality, UndopedCrystalIsIntrinsic) {
    StateRecord s = Parameters({{1, "0"}, {5, "0"}});
    for (double temp : {200.0, 300.0, 500.0}) {
        s = SolveAt(temp, s);
        // |p - n| <= 1e8 m^-3, that is 100 cm^-3.
        EXPECT_LE(std::fabs(s.ElectronDensity - s.HoleDensity), 100.0 * (1 + 1e-9)) << temp;
        EXPECT_LT(s.IterCount, 101);
    }
}

// From about 1E18 cm^-3 neighbouring doubles of the densities lie more than
// 1e8 m^-3 apart: only exact equality meets the tolerance.
TEST(SolveNeutrality, HeavyDopingRunsAllHundredIterations) {
    const StateRecord s = SolveAt(300, Parameters({{5, "1E19"}}));
    EXPECT_EQ(s.IterCount, 101);
    EXPECT_GT(s.ElectronDensity, 1e18);
    EXPECT_TRUE(std::isfinite(s.EFeV));
}

TEST(SolveNeutrality, ZeroKelvinDividesByZeroAfterTheFirstMidpoint) {
    StateRecord s = Parameters();
    s.Temp = 0;
    try {
        SolveNeutrality(s);
        FAIL() << "no error at 0 K";
    } catch (const ZeroDivideError &error) {
        EXPECT_STREQ(error.what(), "0 による浮動小数点数除算");
    }
    EXPECT_EQ(s.Ec, s.Eg0);
    EXPECT_EQ(s.EFHigh, s.Ec);
    EXPECT_EQ(s.EFLow, 0);
    EXPECT_EQ(s.IterCount, 1);
    EXPECT_EQ(s.EF, s.Eg0 * 0.5);
}

// Above a few thousand kelvin the band-gap law puts Ec below Ev and the
// search runs on the reversed interval; below 0 K it must still end.
TEST(SolveNeutrality, OutsideTheUsualRangeItStillEnds) {
    const StateRecord hot = SolveAt(5000);
    EXPECT_LT(hot.Ec, hot.Ev);
    EXPECT_TRUE(std::isfinite(hot.EFeV));
    EXPECT_GT(hot.ElectronDensity, 0);

    const StateRecord tiny = SolveAt(1e-3);
    EXPECT_TRUE(std::isfinite(tiny.EFeV));

    const StateRecord negative = SolveAt(-5);
    EXPECT_LE(negative.IterCount, 101);
}

TEST(SolveNeutrality, EveryCallStartsAfresh) {
    StateRecord s = SolveAt(700);
    s = SolveAt(300, s);
    const StateRecord fresh = SolveAt(300);
    EXPECT_EQ(s.EFeV, fresh.EFeV);
    EXPECT_EQ(s.ElectronDensity, fresh.ElectronDensity);
    EXPECT_EQ(s.IterCount, fresh.IterCount);
}

} // namespace
