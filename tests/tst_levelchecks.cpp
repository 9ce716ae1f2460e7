// One rule for every level of a model, wherever it comes from: a depth
// within the gap at the coldest temperature solved, a density and a
// degeneracy a double can hold. Extended precision reads 1e999 as a finite
// number; a double, and so the sweep, would take it as infinite.
#include <gtest/gtest.h>

#include <limits>

#include "AccurateSolver.h"
#include "FakePlatform.h"
#include "Level.h"
#include "Material.h"
#include "PhysicsErrors.h"
#include "StateHelpers.h"
#include "SweepHandler.h"

using namespace tessmar;
using namespace tessmar::physics;
using tessmar::test::FakePlatform;

namespace {

TEST(LevelChecks, OneRuleForEveryLevel) {
    const Material &classic = ClassicMaterial();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double gapAt10K = BandGapJ(classic, 10) / classic.electronVoltJ * 1000;
    const struct {
        const char *what;
        Level level;
        std::optional<long double> coldestK;
        const char *said; // nullptr: sound
    } cases[] = {
        {"a donor", {LevelKind::Donor, 45, 1e15L, {}}, 10, nullptr},
        {"on the band edge", {LevelKind::Donor, 0, 1e15L, {}}, 10, nullptr},
        {"across the whole gap", {LevelKind::Acceptor, gapAt10K, 1e15L, {}}, 10, nullptr},
        {"empty", {LevelKind::Acceptor, 45, 0, {}}, 10, nullptr},
        {"largest density",
         {LevelKind::Donor, 45, std::numeric_limits<double>::max(), {}},
         10,
         nullptr},
        {"beyond the gap",
         {LevelKind::Donor, 5000, 1e15L, {}},
         10,
         "the depth 5000 meV lies outside the band gap (0 to 1169.93 meV at 10 K)"},
        {"just beyond the gap",
         {LevelKind::Donor, gapAt10K * (1 + 1e-15L), 1e15L, {}},
         10,
         "outside the band gap"},
        {"negative depth",
         {LevelKind::Acceptor, -45, 1e15L, {}},
         10,
         "the depth -45 meV lies outside the band gap"},
        // The gap narrows as it warms: a sweep from 600 K has less room.
        {"beyond the gap of a warm sweep",
         {LevelKind::Donor, 1100, 1e15L, {}},
         600,
         "outside the band gap (0 to 1032.23 meV at 600 K)"},
        // Without a temperature (the engine, which also solves the classic
        // fields, free to lie anywhere) the depth need only be finite.
        {"anywhere for the engine", {LevelKind::Donor, 5000, 1e15L, {}}, std::nullopt, nullptr},
        {"depth not a number",
         {LevelKind::Donor, nan, 1e15L, {}},
         std::nullopt,
         "the depth must be a finite number"},
        {"negative density",
         {LevelKind::Donor, 45, -1e15L, {}},
         10,
         "the density must be from 0 to 1.79769e+308 cm^-3, not -1e+15"},
        {"density beyond the doubles",
         {LevelKind::Donor, 45, 1e999L, {}},
         std::nullopt,
         "the density must be from 0 to 1.79769e+308 cm^-3, not 1e+999"},
        {"density not a number", {LevelKind::Donor, 45, nan, {}}, 10, "the density"},
        {"degeneracy 0",
         {LevelKind::Donor, 45, 1e15L, 0.0L},
         10,
         "the degeneracy must be above 0 and at most 1.79769e+308, not 0"},
        {"negative degeneracy", {LevelKind::Acceptor, 45, 1e15L, -2.0L}, 10, "the degeneracy"},
        {"degeneracy beyond the doubles",
         {LevelKind::Donor, 45, 1e15L, 1e4000L},
         std::nullopt,
         "the degeneracy must be above 0 and at most 1.79769e+308, not 1e+4000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = LevelProblem(c.level, classic, c.coldestK);
        if (!c.said) {
            EXPECT_FALSE(problem) << problem->Render();
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->Render().find(c.said), std::string::npos) << problem->Render();
    }
    // The material's own degeneracy counts for a level that names none.
    Material odd = classic;
    odd.donorDegeneracy = 1e4000L;
    EXPECT_TRUE(LevelProblem({LevelKind::Donor, 45, 1e15L, {}}, odd, std::nullopt));
}

// Both solvers stop at such a level, naming it, rather than pinning the
// Fermi level at a band edge or overflowing somewhere inside.
TEST(LevelChecks, TheEngineRefusesALevelBeyondTheDoubles) {
    for (const SolverKind solver : {SolverKind::Classic, SolverKind::Accurate}) {
        SCOPED_TRACE(solver == SolverKind::Classic ? "classic" : "accurate");
        FakePlatform ui;
        ui.comboIndex = 5;
        StateRecord s;
        s.Model.solver = solver;
        s.Model.extraLevels = {{LevelKind::Donor, 45, 1e999L, std::nullopt}};
        std::string message = "accepted";
        try {
            Button1Click(s, ui);
        } catch (const Error &error) {
            message = error.what();
        }
        EXPECT_NE(s.DataState, HeldData::Results);
        EXPECT_NE(message.find("donor 3: the density"), std::string::npos) << message;
    }
}

// The one gap formula, solved for its zero.
TEST(LevelChecks, GapClosingTemperature) {
    const Material &classic = ClassicMaterial();
    const auto closing = GapClosingTemperatureK(classic);
    ASSERT_TRUE(closing);
    EXPECT_NEAR(static_cast<double>(BandGapJ(classic, *closing) / classic.gap0J), 0, 1e-15);
    Material widening = classic;
    widening.gapAlphaJPerK = -1e-24L;
    EXPECT_FALSE(GapClosingTemperatureK(widening));
}

} // namespace
