// The fit's derivatives against central differences: the implicit
// derivative of the charge balance (BalanceSensitivity.h) against solving
// the balance again at a shifted depth or density, and the Jacobian of the
// weighted residuals (FitResiduals.h) against shifted coordinates.
#include <cmath>
#include <gtest/gtest.h>

#include "AccurateSolver.h"
#include "BalanceSensitivity.h"
#include "FitResiduals.h"
#include "PhysicsChecks.h"
#include "ResidualDifferences.h"
#include "SyntheticHall.h"
#include "TestModels.h"

using namespace tessmar::physics;
using tessmar::physics::test::Acceptor;
using tessmar::physics::test::Donor;
using tessmar::physics::test::kCoordinateStep;
using tessmar::physics::test::kDifferenceTolerance;
using tessmar::physics::test::Show;

namespace {

// Central differences with these steps err by about (h / kT)^2 relative
// from the third derivative, far below the tolerance, and by the rounding
// of what is differenced over 2h: ln n = ln Nc + u - Ec / kT carries some
// 1e-16 of rounding where u = EF / kT reaches 700 (20 K), and under
// Fermi-Dirac statistics F_1/2 is good to kFermiDiracTolerance (1e-13).
// A derivative below that floor is not told from 0 (an acceptor fully
// ionised in an n-type crystal).
constexpr long double kDepthStepMeV = 1e-4L;
constexpr long double kLogDensityStep = 1e-5L;
constexpr long double kBoltzmannRounding = 1e-16L;
constexpr long double kFermiDiracRounding = 1e-13L;

::testing::AssertionResult Near(long double analytic, long double difference, long double floor) {
    const long double allowed = kDifferenceTolerance * std::fabs(difference) + floor;
    if (std::fabs(analytic - difference) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "implicit " << Show(analytic) << ", central difference "
                                         << Show(difference) << ", allowed " << Show(allowed);
}

long double Rounding(const Model &model) {
    return model.statistics == Statistics::Boltzmann ? kBoltzmannRounding : kFermiDiracRounding;
}

struct SensitivityCase {
    const char *name;
    const char *material;
    Statistics statistics;
    std::vector<Level> levels;
    std::vector<long double> temperatures;
};

void PrintTo(const SensitivityCase &c, std::ostream *os) {
    *os << c.name;
}

Model ModelOf(const SensitivityCase &c) {
    Model m;
    m.material = *FindBuiltinMaterial(c.material);
    m.statistics = c.statistics;
    m.levels = c.levels;
    return m;
}

class Sensitivity : public ::testing::TestWithParam<SensitivityCase> {};

// u = EF / kT, ln n and ln p solved at depth +- h and ln N +- h.
TEST_P(Sensitivity, MatchesTheBalanceSolvedAgain) {
    const Model model = ModelOf(GetParam());
    for (const long double t : GetParam().temperatures) {
        const Solution s = SolveAccurate(model, t);
        const FermiSensitivity analytic = SensitivityAt(model, s);
        for (std::size_t i = 0; i < model.levels.size(); ++i) {
            for (const bool depth : {true, false}) {
                SCOPED_TRACE("T = " + Show(t) + " K, level " + std::to_string(i) +
                             (depth ? ", depth" : ", ln density"));
                const long double h = depth ? kDepthStepMeV : kLogDensityStep;
                const long double floor = Rounding(model) / h;
                struct Logs {
                    long double u, n, p;
                };
                const auto at = [&](long double sign) {
                    Model m = model;
                    if (depth)
                        m.levels[i].depthMeV += sign * h;
                    else
                        m.levels[i].densityCm3 *= std::exp(sign * h);
                    const Solution r = SolveAccurate(m, t, s.fermiJ);
                    return Logs{r.fermiJ / r.band.kTJ, std::log(r.electronsCm3),
                                std::log(r.holesCm3)};
                };
                const Logs up = at(1), down = at(-1);
                const long double du = depth ? analytic.perDepthMeV[i] : analytic.perLogDensity[i];
                EXPECT_TRUE(Near(du, (up.u - down.u) / (2 * h), floor)) << "du";
                EXPECT_TRUE(Near(analytic.electronsLogSlope * du, (up.n - down.n) / (2 * h), floor))
                    << "d ln n";
                EXPECT_TRUE(Near(analytic.holesLogSlope * du, (up.p - down.p) / (2 * h), floor))
                    << "d ln p";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, Sensitivity,
    ::testing::Values(SensitivityCase{"compensated silicon, freeze-out to intrinsic",
                                      "si",
                                      Statistics::Boltzmann,
                                      {Donor(45, 3e15L), Donor(120, 2e14L), Acceptor(45, 5e14L)},
                                      {30, 80, 300, 700}},
                      SensitivityCase{"p-type germanium",
                                      "ge",
                                      Statistics::Boltzmann,
                                      {Donor(12, 1e14L), Acceptor(10, 2e15L), Acceptor(80, 1e15L)},
                                      {8, 40, 250}},
                      SensitivityCase{"degenerate gallium arsenide, Fermi-Dirac",
                                      "gaas",
                                      Statistics::FermiDirac,
                                      {Donor(6, 2e18L), Acceptor(30, 3e17L)},
                                      {20, 300}},
                      SensitivityCase{"heavily doped p-type silicon, Fermi-Dirac",
                                      "si",
                                      Statistics::FermiDirac,
                                      {Donor(45, 1e17L), Acceptor(45, 5e19L)},
                                      {50, 400}}));

// The Jacobian of the residuals, with sigmas (so that each row is divided
// by its point's relative error) and a free depth of each kind, against
// central differences in the coordinates.
TEST(FitResidualsJacobian, MatchesCentralDifferences) {
    struct JacobianCase {
        const char *name;
        SensitivityCase model;
        Carriers carriers;
        std::vector<const char *> free;
    };
    const JacobianCase cases[] = {
        {"n-type silicon",
         {"",
          "si",
          Statistics::Boltzmann,
          {Donor(45, 3e15L), Donor(0, 0), Acceptor(60, 5e14L)},
          {}},
         Carriers::Electrons,
         {"ed1", "nd1", "na1", "ea1"}},
        {"p-type gallium arsenide, Fermi-Dirac",
         {"", "gaas", Statistics::FermiDirac, {Donor(6, 3e17L), Acceptor(30, 4e18L)}, {}},
         Carriers::Holes,
         {"ea1", "na1", "nd1", "ed1"}},
    };
    for (const JacobianCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Model model = ModelOf(c.model);
        std::vector<FitParameter> free;
        for (const char *name : c.free)
            free.push_back(*FitParameterFromName(name));
        std::vector<long double> relative;
        for (int i = 0; i < 12; ++i)
            relative.push_back(0.01L + 0.005L * i);
        const HallData data = tessmar::physics::test::SyntheticHall(
            model, c.carriers, tessmar::physics::test::GeometricTemperatures(20, 500, 12), relative,
            3, true);
        FitResiduals residuals(model, free, data, c.carriers, 1.3L);
        const std::vector<long double> theta = residuals.CoordinatesOf(model);
        const FitEvaluation e = residuals.Evaluate(theta, true);
        for (std::size_t j = 0; j < free.size(); ++j) {
            const std::vector<long double> differences =
                tessmar::physics::test::ResidualDifferences(residuals, theta, j, kCoordinateStep);
            for (std::size_t i = 0; i < residuals.PointCount(); ++i)
                EXPECT_TRUE(
                    Near(e.jacobian[i][j], differences[i], Rounding(model) / kCoordinateStep))
                    << FitParameterName(free[j]) << " at " << Show(residuals.TemperatureK(i))
                    << " K";
        }
    }
}

} // namespace
