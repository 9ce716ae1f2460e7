// The accurate solver against an independent computation: Newton's method
// on the plain charge balance in up to 3,000-digit arithmetic
// (reference/make_reference.py, table in data/accurate_reference.txt).
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "AccurateSolver.h"
#include "PhysicsChecks.h"
#include "ReferenceTable.h"

using namespace tessmar;
using namespace tessmar::physics;
using tessmar::physics::test::WithinAbsolute;
using tessmar::physics::test::WithinRelative;

namespace {

// What the issue asks of the solver under each statistics.
constexpr long double kBoltzmannDensityTolerance = 1e-12L; // relative, n and p
constexpr long double kBoltzmannFermiToleranceEv = 1e-13L; // EF
constexpr long double kFermiDiracDensityTolerance = 1e-9L; // relative, n and p
constexpr long double kFermiDiracFermiToleranceEv = 1e-10L;

using Point = tessmar::physics::test::ReferencePoint;
using Case = tessmar::physics::test::ReferenceCase;

struct Worst {
    long double density = 0, fermiEv = 0;
    void Note(const Solution &s, const Point &p) {
        density = std::max({density, std::fabs(s.electronsCm3 / p.electrons - 1),
                            std::fabs(s.holesCm3 / p.holes - 1)});
        fermiEv = std::max(fermiEv, std::fabs(s.fermiEv - p.fermiEv));
    }
};

void Check(const Solution &s, const Point &p, Statistics statistics) {
    const bool boltzmann = statistics == Statistics::Boltzmann;
    const long double density =
        boltzmann ? kBoltzmannDensityTolerance : kFermiDiracDensityTolerance;
    const long double fermi = boltzmann ? kBoltzmannFermiToleranceEv : kFermiDiracFermiToleranceEv;
    EXPECT_TRUE(WithinRelative(s.electronsCm3, p.electrons, density)) << "n";
    EXPECT_TRUE(WithinRelative(s.holesCm3, p.holes, density)) << "p";
    EXPECT_TRUE(WithinAbsolute(s.fermiEv, p.fermiEv, fermi)) << "EF (eV)";
}

// Each point solved afresh, from the intrinsic level; then each case swept
// from its warmest point down, every solve started from the last root; and
// from the coldest point up.
TEST(AccurateReference, EveryPointWithinTheIssuesBounds) {
    const std::vector<Case> cases =
        tessmar::physics::test::ReadReferenceCases("accurate_reference.txt");
    ASSERT_GE(cases.size(), 10u) << "the reference table is missing";
    std::map<Statistics, Worst> worst;
    std::size_t points = 0;
    for (const Case &c : cases) {
        for (const Point &p : c.points) {
            SCOPED_TRACE(c.name + " at " + p.temperatureText + " K, cold start");
            const Solution s = SolveAccurate(c.model, p.temperature);
            Check(s, p, c.model.statistics);
            worst[c.model.statistics].Note(s, p);
            ++points;
        }
        std::optional<long double> start;
        for (auto p = c.points.rbegin(); p != c.points.rend(); ++p) {
            SCOPED_TRACE(c.name + " at " + p->temperatureText + " K, sweep down");
            const Solution s = SolveAccurate(c.model, p->temperature, start);
            Check(s, *p, c.model.statistics);
            start = s.fermiJ;
        }
        start.reset();
        for (const Point &p : c.points) {
            SCOPED_TRACE(c.name + " at " + p.temperatureText + " K, sweep up");
            const Solution s = SolveAccurate(c.model, p.temperature, start);
            Check(s, p, c.model.statistics);
            start = s.fermiJ;
        }
    }
    std::printf("%zu reference points; largest errors:\n", points);
    std::printf("  Boltzmann:   n, p %.3Lg relative (allowed %.0Lg), EF %.3Lg eV (allowed %.0Lg)\n",
                worst[Statistics::Boltzmann].density, kBoltzmannDensityTolerance,
                worst[Statistics::Boltzmann].fermiEv, kBoltzmannFermiToleranceEv);
    std::printf("  Fermi-Dirac: n, p %.3Lg relative (allowed %.0Lg), EF %.3Lg eV (allowed %.0Lg)\n",
                worst[Statistics::FermiDirac].density, kFermiDiracDensityTolerance,
                worst[Statistics::FermiDirac].fermiEv, kFermiDiracFermiToleranceEv);
}

} // namespace
