// The four presets of the parameter menu.
#include <array>
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "PresetHandlers.h"
#include "Presets.h"
#include "StateHelpers.h"
#include "SweepHandler.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

using Handler = void (*)(StateRecord &, Platform &);

struct PresetCase {
    Handler handler;
    std::array<const char *, 8> texts;
};

void PrintTo(const PresetCase &c, std::ostream *os) {
    *os << c.texts[4];
}

class Presets : public ::testing::TestWithParam<PresetCase> {};

TEST_P(Presets, WriteTheirEightTextsAndTouchNothingElse) {
    FakePlatform ui;
    ui.edits = {"1", "2", "3", "4", "5", "6", "7", "8", "20", "600", "30"};
    ui.comboIndex = 4;
    StateRecord s;
    s.DataState = HeldData::Results;
    s.PointCount = 3;
    s.Ed1 = 77;
    s.StepIndex = 4;
    ui.memo = {"kept"};
    for (int twice = 0; twice < 2; ++twice) {
        GetParam().handler(s, ui);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(ui.edits[i], GetParam().texts[i]) << "Edit" << i + 1;
    }
    EXPECT_EQ(ui.writtenEdits, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(ui.edits[8], "20");
    EXPECT_EQ(ui.edits[9], "600");
    EXPECT_EQ(ui.edits[10], "30");
    EXPECT_EQ(ui.comboIndex, 4);
    EXPECT_EQ(ui.memo.size(), 1u);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.PointCount, 3);
    EXPECT_EQ(s.Ed1, 77);
    EXPECT_EQ(s.StepIndex, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, Presets,
    ::testing::Values(PresetCase{N2Click, {"39", "0", "0", "0", "1E16", "0", "0", "0"}},
                      PresetCase{N3Click, {"39", "0", "45", "0", "1E16", "0", "1E15", "0"}},
                      PresetCase{N4Click, {"39", "0", "45", "0", "1E15", "0", "1E16", "0"}},
                      PresetCase{N5Click,
                                 {"39", "100", "45", "100", "2E15", "2E15", "1E15", "1E15"}}));

TEST(Presets, FirstPresetGivesTheTextsAtStart) {
    FakePlatform start;
    FakePlatform ui;
    for (int i = 0; i < 8; ++i)
        ui.edits[i] = "x";
    StateRecord s;
    N2Click(s, ui);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ui.edits[i], start.edits[i]);
}

} // namespace
