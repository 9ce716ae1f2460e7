// Where the classic tolerance |P - N| <= 1e8 m^-3 means nothing (tiny
// charge densities, a flat balance), the search goes on to the root; where
// the balance cannot be decided inside the gap it says so.
#include <cmath>
#include <gtest/gtest.h>

#include "ClassicConstants.h"
#include "ClassicState.h"
#include "FakePlatform.h"
#include "Messages.h"
#include "ReadParameters.h"
#include "ResultStore.h"
#include "SweepHandler.h"

using namespace tessmar;
using tessmar::test::FakePlatform;
using tessmar::test::Parameters;
using tessmar::test::SolveAt;

namespace {

using Ext = long double;

// The undoped crystal's closed form with the classic constants:
// n = p = sqrt(Nc Nv) exp(-Eg / 2kT), Nc = 2 * 6 * (2 pi m_e k T / h^2)^(3/2),
// Nv = 2 * (2 pi m_h k T / h^2)^(3/2), 2 pi written 6.28 as the program does.
Ext IntrinsicDensity(double temp) {
    using namespace classic;
    const Ext T = temp;
    const Ext hh = static_cast<Ext>(kPlanck) * kPlanck;
    const Ext X = 6.28L * kMassE * kBoltzmann * T / hh;
    const Ext Y = 6.28L * kMassH * kBoltzmann * T / hh;
    const Ext Nc = 2 * kValleyCount * std::pow(X, 1.5L);
    const Ext Nv = 2 * std::pow(Y, 1.5L);
    const Ext Eg = kEg0 - kEgAlpha * T * T / (T + kEgBeta);
    return std::sqrt(Nc * Nv) * std::exp(-Eg / (2 * kBoltzmann * T)) * 1e-6L;
}

// Within 6e-7 of the closed form, where the unmended search stopped at
// mid-gap (below about 172 K) with n/p = 2.79.
constexpr double kUndopedTolerance = 6e-7;

TEST(ClassicMend, UndopedCrystalHasEqualCarriersAtEveryTemperature) {
    const StateRecord undoped = Parameters({{kEditEd1, "0"}, {kEditNd1, "0"}});
    for (double temp : {20.0, 50.0, 100.0, 150.0, 171.0, 215.0, 300.0, 700.0}) {
        const StateRecord s = SolveAt(temp, undoped);
        const Ext expected = IntrinsicDensity(temp);
        for (const auto &[name, computed] :
             {std::pair{"n", s.ElectronDensity}, std::pair{"p", s.HoleDensity}}) {
            const Ext relative = std::fabs(computed / expected - 1);
            EXPECT_LE(relative, kUndopedTolerance)
                << name << " at " << temp << " K: computed " << computed << ", expected "
                << static_cast<double>(expected) << ", allowed " << kUndopedTolerance;
        }
        EXPECT_FALSE(s.undecided) << temp << " K";
    }
}

// Results that the tolerance decided rightly keep every bit: the default
// doping ends on the tolerance with a narrow bracket.
TEST(ClassicMend, DefaultDopingKeepsItsIterations) {
    const StateRecord s = SolveAt(300, Parameters({}));
    EXPECT_EQ(s.IterCount, 50);
    EXPECT_FALSE(s.undecided);
}

struct UndecidedCase {
    const char *name;
    std::vector<std::pair<int, const char *>> edits;
    double temp;
    bool undecided;
};

void PrintTo(const UndecidedCase &c, std::ostream *os) {
    *os << c.name;
}

class Undecided : public ::testing::TestWithParam<UndecidedCase> {};

TEST_P(Undecided, FlagsWhatTheSearchCannotDecide) {
    const UndecidedCase &c = GetParam();
    EXPECT_EQ(SolveAt(c.temp, Parameters(c.edits)).undecided, c.undecided);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Undecided,
    ::testing::Values(
        // Above about 2,600 K the root of the undoped balance lies outside the gap.
        UndecidedCase{"UndopedAt3000K", {{kEditEd1, "0"}, {kEditNd1, "0"}}, 3000, true},
        UndecidedCase{"UndopedAt2000K", {{kEditEd1, "0"}, {kEditNd1, "0"}}, 2000, false},
        // Fully ionised donors and acceptors that cancel exactly: P - N is 0
        // over a wide range of EF, decided only by parts e^-110 smaller.
        UndecidedCase{
            "ExactlyCompensatedDeepPair",
            {{kEditEd1, "250"}, {kEditNd1, "1E13"}, {kEditEa1, "300"}, {kEditNa1, "1E13"}},
            30,
            true},
        UndecidedCase{"DefaultAt300K", {}, 300, false},
        UndecidedCase{"DefaultAt10K", {}, 10, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The note names the temperatures as the step reaches them, not with the
// tail that the repeated subtraction of the step leaves.
TEST(ClassicMend, UndecidedNoteWritesTheTemperaturesAsTheStepReads) {
    const std::string note = UndecidedNote(172.399999999904, 9.99999999990932, 1);
    EXPECT_EQ(note.rfind("10.0 K から 172.4 K まで", 0), 0u) << note;
}

// The sweep finishes, then says once which temperatures were undecided.
TEST(ClassicMend, SweepNotesTheUndecidedRangeOnce) {
    FakePlatform ui;
    ui.edits[kEditEd1 - 1] = "0";
    ui.edits[kEditNd1 - 1] = "0";
    ui.edits[kEditTempStart - 1] = "2000";
    ui.edits[kEditTempEnd - 1] = "3000";
    ui.comboIndex = 5; // 10 K
    StateRecord s;
    Button1Click(s, ui);
    ASSERT_EQ(s.DataState, HeldData::Results);
    EXPECT_TRUE(ui.messages.empty()) << "a note, not a box to click";
    EXPECT_EQ(s.UndecidedTo, 3000);
    EXPECT_GT(s.UndecidedFrom, 2000);
    EXPECT_EQ(ui.note, UndecidedNote(s.UndecidedTo, s.UndecidedFrom, s.StepIndex));
    EXPECT_NE(ui.note.find(" K から 3000 K まで"), std::string::npos) << ui.note;

    // A sweep without such temperatures, after Clear, leaves no note.
    ui.edits[kEditTempEnd - 1] = "2000";
    ui.edits[kEditTempStart - 1] = "1000";
    Button3Click(s, ui);
    Button1Click(s, ui);
    EXPECT_EQ(ui.note, "");
    EXPECT_EQ(s.UndecidedTo, 0);
}

} // namespace
