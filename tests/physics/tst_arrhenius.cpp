// The Arrhenius analysis: the level depth a Hall measurement would give,
// from the accurate solver's densities, and the least squares itself on
// points whose fit is known in closed form.
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

#include "AccurateSolver.h"
#include "AnalysisError.h"
#include "Arrhenius.h"
#include "Material.h"
#include "PhysicsChecks.h"

using namespace tessmar::physics;
using tessmar::physics::test::Show;
using tessmar::physics::test::WithinAbsolute;
using tessmar::physics::test::WithinRelative;

namespace {

// What a depth read off a range of the freeze-out may miss: the freeze-out
// laws leave out n against Nd and the ionised share of the compensation.
constexpr long double kDepthToleranceMeV = 0.2L;
// The least squares over points on an exact line: rounding only.
constexpr long double kExactLineTolerance = 1e-12L;

Model Crystal(long double nd, long double na) {
    Model m;
    m.levels = {{LevelKind::Donor, 39, nd, std::nullopt},
                {LevelKind::Donor, 0, 0, std::nullopt},
                {LevelKind::Acceptor, 45, na, std::nullopt},
                {LevelKind::Acceptor, 0, 0, std::nullopt}};
    return m;
}

// The sweep's points from `from` to `to` in steps of 0.1 K.
std::vector<CarrierSample> Sweep(const Model &model, int fromTenths, int toTenths) {
    std::vector<CarrierSample> samples;
    for (int tenths = toTenths; tenths >= fromTenths; --tenths) {
        const long double t = tenths / 10.0L;
        const Solution s = SolveAccurate(model, t);
        samples.push_back({t, s.electronsCm3, s.holesCm3});
    }
    return samples;
}

struct DepthCase {
    const char *name;
    long double nd, na;
    Carrier carrier;
    FreezeOutRegime regime;
    long double exponent;
    long double depthMeV;
};

void PrintTo(const DepthCase &c, std::ostream *os) {
    *os << c.name;
}

class FreezeOut : public ::testing::TestWithParam<DepthCase> {};

// Over 12-25 K (131 points): the default donor (39 meV, 1e16, no
// compensation) with a = 3/4, preset 2 (compensated by 1e15 acceptors of
// 45 meV) with a = 3/2, preset 3 (the acceptor in the majority) on holes.
TEST_P(FreezeOut, DepthOfTheLevel) {
    const DepthCase c = GetParam();
    const Model model = Crystal(c.nd, c.na);
    const auto samples = Sweep(model, 120, 250);
    const ArrheniusResult r = FitArrhenius(model, samples, 12, 25);
    EXPECT_EQ(r.points, 131u);
    EXPECT_EQ(r.carrier, c.carrier);
    EXPECT_EQ(r.regime, c.regime);
    EXPECT_FALSE(r.beyondFreezeOut);
    ASSERT_EQ(r.fits.size(), 1u);
    EXPECT_EQ(r.fits[0].prefactorExponent, c.exponent);
    EXPECT_TRUE(WithinAbsolute(LevelDepthMeV(r.fits[0]), c.depthMeV, kDepthToleranceMeV));
    // ln n itself also rises with the prefactor: its slope energy is higher
    // by about a k T over the range.
    EXPECT_GT(r.raw.energyMeV, r.fits[0].energyMeV);
    std::printf("%s: raw %.4Lf meV, corrected %.5Lf +- %.5Lf meV (a = %Lg), depth %.4Lf meV\n",
                c.name, r.raw.energyMeV, r.fits[0].energyMeV, r.fits[0].sigmaMeV,
                r.fits[0].prefactorExponent, LevelDepthMeV(r.fits[0]));
}

INSTANTIATE_TEST_SUITE_P(Arrhenius, FreezeOut,
                         ::testing::Values(DepthCase{"uncompensated", 1e16, 0, Carrier::Electrons,
                                                     FreezeOutRegime::Uncompensated, 0.75L, 39},
                                           DepthCase{"compensated", 1e16, 1e15, Carrier::Electrons,
                                                     FreezeOutRegime::Compensated, 1.5L, 39},
                                           DepthCase{"ptype", 1e15, 1e16, Carrier::Holes,
                                                     FreezeOutRegime::Compensated, 1.5L, 45}),
                         [](const auto &test) { return std::string(test.param.name); });

// Where n passes the compensating density within the range (1e16 donors,
// 1e11 acceptors: n runs from 1e9 to 7e12 over 12-25 K) the range mixes the
// regimes and both fits are given, a = 3/4 first. A range in saturation is
// flagged.
TEST(Arrhenius, MixedRangeGivesBothAndSaturationIsFlagged) {
    const Model mixed = Crystal(1e16, 1e11);
    const ArrheniusResult r = FitArrhenius(mixed, Sweep(mixed, 120, 250), 12, 25);
    EXPECT_EQ(r.regime, FreezeOutRegime::Mixed);
    ASSERT_EQ(r.fits.size(), 2u);
    EXPECT_EQ(r.fits[0].prefactorExponent, kUncompensatedExponent);
    EXPECT_EQ(r.fits[1].prefactorExponent, kCompensatedExponent);

    const Model donor = Crystal(1e16, 0);
    EXPECT_TRUE(FitArrhenius(donor, Sweep(donor, 1000, 2000), 100, 200).beyondFreezeOut);
}

// The freeze-out note comes once n passes 0.1 of the net doping: silicon's
// 45 meV donor at 1e16 over 50-80 K (n up to 0.41 of it) gives a depth some
// 12 % low and is flagged; over 50-60 K too (n up to 0.15 of it, 4 % low);
// over 30-40 K (n below 0.03 of it) the depth holds and it is not.
TEST(Arrhenius, LeavingFreezeOutIsFlaggedBeforeTheDepthGoesWrong) {
    Model siP;
    siP.material = *FindBuiltinMaterial("si");
    siP.levels = {{LevelKind::Donor, 45, 1e16, std::nullopt}};
    for (const auto &[from, to, flagged] :
         {std::tuple{50, 80, true}, std::tuple{50, 60, true}, std::tuple{30, 40, false}}) {
        SCOPED_TRACE(std::to_string(from) + "-" + std::to_string(to) + " K");
        const ArrheniusResult r = FitArrhenius(siP, Sweep(siP, from * 10, to * 10), from, to);
        std::printf("%d-%d K: n up to %.3Lg of Nd, depth %.3Lf meV\n", from, to,
                    r.highestCm3 / r.netDopingCm3, LevelDepthMeV(r.fits[0]));
        EXPECT_EQ(r.beyondFreezeOut, flagged);
        if (!flagged) {
            EXPECT_TRUE(WithinAbsolute(LevelDepthMeV(r.fits[0]), 45, 2 * kDepthToleranceMeV));
        }
    }
}

// Four points on y = c + s x + e, x = 1/T, with x symmetric about its mean
// (offsets -3h, -h, h, 3h) and e = (d, -d, -d, d): e sums to zero and is
// orthogonal to x, so the fit returns s and c exactly, the residuals are e,
// and the standard error of s is sqrt(4 d^2 / (4 - 2) / (20 h^2)), that is
// d / (h sqrt(10)). The energies are E = -k s and d k / (h sqrt(10)); the
// depth 2E for a = 3/4 (no compensation), E for a = 3/2 (n at most 3e12
// against 1e15 acceptors).
TEST(Arrhenius, LeastSquaresOnAKnownLine) {
    constexpr long double s = -226.0L, c = 35.0L, d = 0.01L, h = 0.005L, meanX = 0.05L;
    const long double offsets[] = {-3, -1, 1, 3}, residuals[] = {d, -d, -d, d};
    for (const auto &[a, acceptors, depthPerEnergy] :
         {std::tuple{kUncompensatedExponent, 0.0L, 2.0L},
          std::tuple{kCompensatedExponent, 1e15L, 1.0L}}) {
        SCOPED_TRACE("a = " + Show(a));
        const Model model = Crystal(1e16, acceptors);
        const Material &m = model.material;
        const long double meVPerK = m.boltzmannJPerK / m.electronVoltJ * 1000;
        std::vector<CarrierSample> samples;
        for (int i = 0; i < 4; ++i) {
            const long double x = meanX + offsets[i] * h, t = 1 / x;
            samples.push_back({t, std::pow(t, a) * std::exp(c + s * x + residuals[i]), 1});
        }
        const ArrheniusResult r = FitArrhenius(model, samples, 1 / 0.07L, 1 / 0.03L);
        ASSERT_EQ(r.points, 4u);
        ASSERT_EQ(r.fits.size(), 1u);
        const ArrheniusLine &line = r.fits[0];
        EXPECT_EQ(line.prefactorExponent, a);
        EXPECT_TRUE(WithinRelative(line.energyMeV, -s * meVPerK, kExactLineTolerance));
        EXPECT_TRUE(WithinRelative(line.interceptLn, c, kExactLineTolerance));
        EXPECT_TRUE(WithinRelative(line.sigmaMeV, d / (h * std::sqrt(10.0L)) * meVPerK,
                                   kExactLineTolerance));
        EXPECT_TRUE(WithinRelative(LevelDepthMeV(line), depthPerEnergy * -s * meVPerK,
                                   kExactLineTolerance));
        EXPECT_TRUE(WithinRelative(DensityOnLine(line, samples[1].temperatureK),
                                   samples[1].electronsCm3 * std::exp(-residuals[1]),
                                   kExactLineTolerance));
    }
}

TEST(Arrhenius, RefusesWhatCannotBeFitted) {
    const Model model = Crystal(1e16, 0);
    const auto samples = Sweep(model, 120, 250);
    EXPECT_THROW(FitArrhenius(model, samples, 25, 12), AnalysisError) << "range downwards";
    EXPECT_THROW(FitArrhenius(model, samples, 0, 12), AnalysisError) << "range from 0 K";
    EXPECT_THROW(FitArrhenius(model, samples, 12, 12.1L), AnalysisError) << "two points";
    EXPECT_THROW(FitArrhenius(model, samples, 30, 40), AnalysisError) << "no points";
    const std::vector<CarrierSample> oneTemperature(5, samples[0]);
    EXPECT_THROW(FitArrhenius(model, oneTemperature, 12, 25), AnalysisError) << "one temperature";
    auto withZero = samples;
    withZero[3].electronsCm3 = 0;
    EXPECT_THROW(FitArrhenius(model, withZero, 12, 25), AnalysisError) << "n = 0";
}

} // namespace
