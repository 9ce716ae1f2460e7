// The readout table: which points a temperature selects and how a row reads.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "FloatErrors.h"
#include "Messages.h"
#include "NumberText.h"
#include "Readout.h"
#include "ReadoutHandler.h"
#include "ResultStore.h"
#include "StateHelpers.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

// A store as a sweep from TempEnd down by the step leaves it, with
// temperatures made by the same repeated subtraction.
StateRecord Store(double tempEnd, int stepIndex, int points) {
    static const double steps[] = {0.05, 0.1, 0.5, 1, 5, 10};
    StateRecord s;
    s.TempEnd = tempEnd;
    s.StepIndex = stepIndex;
    double t = tempEnd;
    for (int i = 0; i < points; ++i) {
        AppendPoint(s, t, i, 1e16, 0);
        t = static_cast<double>(static_cast<long double>(t) - steps[stepIndex]);
    }
    s.PointCount = points;
    s.DataState = HeldData::Results;
    return s;
}

struct IndexCase {
    const char *name;
    int stepIndex, points;
    const char *temperature;
    int firstIndex; // -1: the range message
    int rows;
};

void PrintTo(const IndexCase &c, std::ostream *os) {
    *os << c.name;
}

class ReadoutIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(ReadoutIndex, ListsTheSelectedPointAndUpToTenWarmer) {
    const IndexCase &c = GetParam();
    StateRecord s = Store(700, c.stepIndex, c.points);
    FakePlatform ui;
    ui.edits[10] = c.temperature;
    Button2Click(s, ui);
    ASSERT_GE(ui.memo.size(), 1u);
    EXPECT_EQ(ui.memo[0], kReadoutHeader);
    if (c.firstIndex < 0) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, msg::kOutOfRange);
        EXPECT_EQ(ui.messages[0].caption, msg::kCaptionWarning);
        EXPECT_EQ(ui.messages[0].flags, kMbOk | kMbIconError);
        EXPECT_EQ(ui.memo.size(), 1u);
        return;
    }
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_EQ(ui.memo.size(), static_cast<std::size_t>(c.rows + 1));
    EXPECT_EQ(s.ReadoutIndex, c.firstIndex);
    for (int row = 0; row < c.rows; ++row) {
        const std::size_t i = static_cast<std::size_t>(c.firstIndex - row);
        EXPECT_EQ(ui.memo[row + 1],
                  ReadoutRow(s.Results[i].T, s.Results[i].EF, s.Results[i].n, s.Results[i].p));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadoutIndex,
    ::testing::Values(
        // 690 x M lies just below 690, so 10 K selects the coldest point (just below 10 K).
        IndexCase{"DefaultSweepAt10K", 1, 6901, "10", 6900, 11},
        IndexCase{"FineStepAt10K", 0, 13803, "10", 13800, 11},
        IndexCase{"AtTempEndFineStep", 0, 100, "700", 0, 1},
        IndexCase{"AtTempEndCoarseStep", 3, 100, "700", 0, 1},
        IndexCase{"OneFineStepBelow", 0, 100, "699.95", 0, 1},
        IndexCase{"TwoFineStepsBelow", 0, 100, "699.9", 3, 4},
        IndexCase{"HalfKelvinAbove", 3, 100, "700.5", 0, 1},
        IndexCase{"OneKelvinAbove", 3, 100, "701", -1, 0},
        IndexCase{"FiveKelvinSteps", 4, 100, "650", 10, 11},
        IndexCase{"IndexNine", 3, 100, "691", 9, 10}, IndexCase{"IndexTwo", 3, 100, "698", 2, 3},
        // Only held points are listed.
        IndexCase{"BelowTheColdestPoint", 3, 11, "680", -1, 0},
        IndexCase{"LastHeldPoint", 3, 11, "690", 10, 11},
        IndexCase{"FarBeyond32Bits", 5, 10, "-1e12", -1, 0},
        IndexCase{"FarAbove", 5, 10, "1e300", -1, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Readout, NothingHeldShowsOnlyTheMessage) {
    StateRecord s;
    FakePlatform ui;
    ui.memo = {"earlier"};
    Button2Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kNoData);
    EXPECT_EQ(ui.messages[0].caption, msg::kCaptionMessage);
    EXPECT_EQ(ui.messages[0].flags, static_cast<unsigned>(kMbOk));
    EXPECT_EQ(ui.memo, std::vector<std::string>{"earlier"});
}

TEST(Readout, FileWithoutRowsIsOutOfRange) {
    StateRecord s = Store(700, 1, 0);
    FakePlatform ui;
    ui.edits[10] = "700";
    Button2Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kOutOfRange);
}

TEST(Readout, StepIndexOutsideTheListKeepsTheLastIndex) {
    StateRecord s = Store(700, 3, 20);
    s.StepIndex = 9;
    s.ReadoutIndex = 4;
    FakePlatform ui;
    ui.edits[10] = "1";
    Button2Click(s, ui);
    EXPECT_EQ(ui.memo.size(), 6u);
    EXPECT_EQ(s.ReadoutIndex, 4);
}

TEST(Readout, LettersEmptyTheMemoAndRaise) {
    StateRecord s = Store(700, 3, 20);
    FakePlatform ui;
    ui.memo = {"earlier"};
    ui.edits[10] = "abc";
    EXPECT_THROW(Button2Click(s, ui), ConvertError);
    EXPECT_TRUE(ui.memo.empty());
}

TEST(Readout, RowText) {
    EXPECT_EQ(ReadoutRow(700, 0.5, 1e16, 200), " 700.00   0.5   1E16   200");
    EXPECT_EQ(ReadoutRow(9.99999999990932, 1.14889826731842, 4376198.37921008, 0),
              " 10.00   1.14889826731842   4376198.37921008   0");
    EXPECT_EQ(std::string(kReadoutHeader).size(), 77u);
}

} // namespace
