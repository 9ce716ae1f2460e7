// Silicon's density-of-states masses as they change with temperature
// (Green, J. Appl. Phys. 67, 2944 (1990)), and the intrinsic density they
// give; the mass laws' checks.
#include <cmath>
#include <gtest/gtest.h>

#include "AccurateSolver.h"
#include "Material.h"
#include "PhysicsChecks.h"

using namespace tessmar;
using namespace tessmar::physics;
using tessmar::physics::test::WithinAbsolute;
using tessmar::physics::test::WithinRelative;

namespace {

const Material &Silicon() {
    return *FindBuiltinMaterial("si");
}

// The masses in m0, the electron's of the six valleys summed.
struct MassesM0 {
    long double electron, hole;
};

MassesM0 SiliconMassesAt(long double temperatureK) {
    const EffectiveMasses m = EffectiveMassesAt(Silicon(), temperatureK).value();
    return {std::cbrt(m.valleys * m.valleys) * m.electronKg / kCodataElectronMass,
            m.holeKg / kCodataElectronMass};
}

// Green's own table of the masses (his table I), to the two decimals it
// gives. His conduction-band mass takes his own Eg(T); ours the material's
// Varshni law, which differs from his by a few meV: within 0.01 m0.
TEST(SiliconMasses, FollowGreensTable) {
    const struct {
        long double temperatureK, electron, hole;
    } table[] = {
        {4.2L, 1.06L, 0.59L}, {50, 1.06L, 0.69L},  {100, 1.07L, 0.83L},
        {150, 1.07L, 0.95L},  {200, 1.08L, 1.03L}, {250, 1.08L, 1.10L},
        {300, 1.09L, 1.15L},  {350, 1.10L, 1.19L}, {400, 1.11L, 1.23L},
    };
    for (const auto &row : table) {
        const MassesM0 m = SiliconMassesAt(row.temperatureK);
        EXPECT_TRUE(WithinAbsolute(m.electron, row.electron, 0.01L)) << row.temperatureK << " K";
        EXPECT_TRUE(WithinAbsolute(m.hole, row.hole, 0.01L)) << row.temperatureK << " K";
    }
}

// Both masses rise with temperature everywhere the sweeps go: the
// transverse mass with the shrinking gap, the hole mass as the split bands
// fill.
TEST(SiliconMasses, RiseWithTemperature) {
    MassesM0 before = SiliconMassesAt(2);
    for (long double t = 10; t <= 1200; t += 10) {
        const MassesM0 now = SiliconMassesAt(t);
        EXPECT_GT(now.electron, before.electron) << t << " K";
        EXPECT_GT(now.hole, before.hole) << t << " K";
        before = now;
    }
}

// n_i = sqrt(Nc Nv) exp(-Eg / 2kT), with Nc = 2 (2 pi m_e k T / h^2)^(3/2)
// for the summed mass and Nv likewise, worked at 40 digits (mpmath) from the
// formulas and the CODATA constants:
//   T     m_e/m0  m_h/m0  Eg (eV)   n_i (cm^-3)      with 1.09, 1.15 m0
//   300   1.0902  1.1525  1.124519  1.067552e10      1.065662e10
//   500   1.1299  1.2786  1.065907  3.0215968e14     2.7164712e14
//   700   1.1817  1.3392  0.996519  3.2640181e16     2.7404272e16
// so that the 300 K masses leave n_i 10 % low at 500 K and 16 % low at
// 700 K, while at 300 K n_i stays at 1.07e10 cm^-3.
TEST(SiliconMasses, IntrinsicDensityFromTheMassLaws) {
    const long double at300 = IntrinsicAt(Silicon(), Statistics::Boltzmann, 300).densityCm3;
    EXPECT_TRUE(WithinRelative(at300, 1.07e10L, 0.01L));
    const struct {
        long double temperatureK, intrinsicCm3;
    } cases[] = {{300, 1.067552e10L}, {500, 3.0215968e14L}, {700, 3.2640181e16L}};
    for (const auto &c : cases)
        EXPECT_TRUE(
            WithinRelative(IntrinsicAt(Silicon(), Statistics::Boltzmann, c.temperatureK).densityCm3,
                           c.intrinsicCm3, 1e-6L))
            << c.temperatureK << " K";
}

// A law that holds the masses constant gives the constant masses' Nc and
// Nv: the laws go through the same density of states, valleys and all.
TEST(SiliconMasses, ConstantLawMatchesConstantMasses) {
    Material constant = Silicon();
    constant.states = EffectiveMasses{0.33L * kCodataElectronMass, 0.55L * kCodataElectronMass, 6};
    Material law = Silicon();
    law.states =
        MassLaws{ValleyMassLaw{0.33L * kCodataElectronMass, 0.33L * kCodataElectronMass, 6, false},
                 RationalMassLaw{{0.55L * std::sqrt(0.55L)}, {1}}};
    for (const long double t : {2.0L, 77.0L, 300.0L, 900.0L}) {
        const EffectiveDensities a = EffectiveDensitiesAt(constant, t);
        const EffectiveDensities b = EffectiveDensitiesAt(law, t);
        EXPECT_TRUE(WithinRelative(b.conductionCm3, a.conductionCm3, 1e-15L)) << t << " K";
        EXPECT_TRUE(WithinRelative(b.valenceCm3, a.valenceCm3, 1e-15L)) << t << " K";
    }
    EXPECT_EQ(EffectiveMassesAt(*FindBuiltinMaterial("ge"), 300), std::nullopt);
}

TEST(SiliconMasses, BadLawIsNamed) {
    const struct {
        const char *what;
        void (*spoil)(MassLaws &);
        const char *named;
    } cases[] = {
        {"zero transverse mass", [](MassLaws &l) { l.electron.transverseKg = 0; },
         "transverse electron mass"},
        {"negative longitudinal mass", [](MassLaws &l) { l.electron.longitudinalKg = -1e-31L; },
         "longitudinal electron mass"},
        {"no valleys", [](MassLaws &l) { l.electron.valleys = 0; }, "valley count"},
        {"empty numerator", [](MassLaws &l) { l.hole.numerator.clear(); },
         "numerator has no coefficients"},
        {"zero constant term", [](MassLaws &l) { l.hole.denominator[0] = 0; },
         "denominator's constant term"},
        {"negative coefficient", [](MassLaws &l) { l.hole.numerator[3] = -1e-6L; },
         "numerator's coefficient of T^3"},
        {"coefficient not a number", [](MassLaws &l) { l.hole.denominator[2] = std::nanl(""); },
         "denominator's coefficient of T^2"},
    };
    for (const auto &c : cases) {
        Material m = Silicon();
        c.spoil(std::get<MassLaws>(m.states));
        const auto problem = MaterialProblem(m);
        ASSERT_TRUE(problem) << c.what;
        EXPECT_NE(problem->Render().find(c.named), std::string::npos)
            << c.what << ": " << problem->Render();
    }
}

} // namespace
