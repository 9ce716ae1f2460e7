// Held results: the discard question, Clear, and what each leaves alone.
#include <functional>
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "FileHandlers.h"
#include "Messages.h"
#include "ResultStore.h"
#include "StateHelpers.h"
#include "SweepHandler.h"
#include "SweepSteps.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

// A short sweep (700 K to 690 K in 1 K steps, 11 points) with its readout listed.
struct HeldResults : ::testing::Test {
    void SetUp() override {
        ui.edits[8] = "690";
        ui.comboIndex = 3;
        Button1Click(s, ui);
        ASSERT_EQ(s.DataState, HeldData::Results);
        ui.memo = {"a readout line"};
        ui.messages.clear();
    }
    FakePlatform ui;
    StateRecord s;
};

TEST_F(HeldResults, ExecuteAnsweredNoChangesNothing) {
    ui.answers = {kIdNo};
    ui.edits[9] = "695";
    const auto pointsBefore = ui.points.size();
    Button1Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kDiscardQuestion);
    EXPECT_EQ(ui.messages[0].caption, msg::kCaptionMessage);
    EXPECT_EQ(ui.messages[0].flags, static_cast<unsigned>(kMbYesNo));
    EXPECT_EQ(s.ConfirmAnswer, DiscardAnswer::No);
    EXPECT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.PointCount, 11);
    EXPECT_EQ(s.TempEnd, 700) << "no parameter was read";
    EXPECT_EQ(ui.points.size(), pointsBefore);
    EXPECT_EQ(ui.memo.size(), 1u);
}

// A field that cannot run is refused before the discard question: the
// results held and the parameters read for them stay.
TEST_F(HeldResults, ExecuteRefusesABadFieldBeforeAsking) {
    const struct {
        int edit;
        const char *text;
        const char *message; // nullptr: the conversion error of the text
    } cases[] = {
        {kEditEd1, "1E1x", nullptr},
        {kEditNd1, "-5E14x", nullptr},
        {kEditTempStart, "800", msg::kBadTemperatureOrder},
        {kEditTempStart, "-5", msg::kNegativeTemperature},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::string kept = ui.edits[static_cast<std::size_t>(c.edit - 1)];
        ui.edits[static_cast<std::size_t>(c.edit - 1)] = c.text;
        ui.answers = {kIdYes};
        ui.messages.clear();
        if (c.message) {
            Button1Click(s, ui);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
        } else {
            EXPECT_THROW(Button1Click(s, ui), ConvertError);
            EXPECT_TRUE(ui.messages.empty()) << "no question before the refusal";
        }
        for (const auto &shown : ui.messages)
            EXPECT_NE(shown.text, msg::kDiscardQuestion) << "the question was put";
        EXPECT_EQ(s.DataState, HeldData::Results);
        EXPECT_EQ(s.PointCount, 11);
        EXPECT_EQ(s.Results.size(), 11u);
        EXPECT_EQ(s.TempStart, 690) << "the held parameters stay those of the results";
        EXPECT_EQ(s.Ed1, 39);
        ui.edits[static_cast<std::size_t>(c.edit - 1)] = kept;
    }
}

TEST_F(HeldResults, ExecuteAnsweredYesClearsBeforeTheNewSweep) {
    ui.answers = {kIdYes};
    ui.edits[9] = "695";
    Button1Click(s, ui);
    EXPECT_EQ(s.ConfirmAnswer, DiscardAnswer::Yes);
    EXPECT_EQ(s.PointCount, 6);
    EXPECT_EQ(s.Results.size(), 6u);
    EXPECT_EQ(s.Results.front().T, 695);
    EXPECT_EQ(ui.points.size(), 18u) << "only the new sweep's points are charted";
    EXPECT_TRUE(ui.memo.empty());
    EXPECT_EQ(s.DataState, HeldData::Results);
}

TEST_F(HeldResults, ClearAsksNothingAndEmptiesEverything) {
    Button3Click(s, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(s.Results.empty() && s.Results.empty() && s.Results.empty() && s.Results.empty());
    EXPECT_TRUE(ui.points.empty());
    EXPECT_TRUE(ui.memo.empty());
    EXPECT_EQ(s.PointCount, 0);
    EXPECT_EQ(s.DataState, HeldData::None);
    EXPECT_EQ(s.StepIndex, 3) << "parameters and step stay";
    EXPECT_EQ(s.TempStart, 690);

    Button1Click(s, ui); // the next Execute asks nothing
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.DataState, HeldData::Results);
}

TEST_F(HeldResults, OpenAnsweredYesThenCancelledLeavesResultsCleared) {
    ui.answers = {kIdYes};
    ui.paths = {std::nullopt};
    Open1Click(s, ui);
    EXPECT_EQ(s.DataState, HeldData::None);
    EXPECT_TRUE(s.Results.empty());
    EXPECT_TRUE(ui.points.empty());
}

TEST_F(HeldResults, OpenAnsweredNoShowsNoDialog) {
    ui.answers = {kIdNo};
    ui.paths = {std::string("/nonexistent")};
    Open1Click(s, ui);
    EXPECT_EQ(ui.paths.size(), 1u) << "the dialog was not run";
    EXPECT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.PointCount, 11);
}

// The points a sweep leaves when it ends early: those of a stop the user
// asked for are results, guarded by the discard question like a finished
// sweep's; those of an error are swept away without one.
TEST_F(HeldResults, PointsOfAStoppedSweepAreAskedAbout) {
    const struct {
        SweepEnd end;
        bool asked;
    } cases[] = {{SweepEnd::Stopped, true}, {SweepEnd::Failed, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        s.DataState = HeldData::None;
        EndSweep(s, ui, CursorFrom(s), c.end);
        ASSERT_EQ(s.DataState, HeldData::None);
        ui.messages.clear();
        ui.answers = {kIdNo};
        EXPECT_EQ(ConfirmDiscard(s, ui), !c.asked);
        EXPECT_EQ(ui.messages.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(s.PointCount, c.asked ? 11 : 0);
        ui.answers.clear();
        if (c.asked) {
            EXPECT_TRUE(ConfirmDiscard(s, ui)) << "answered Yes";
            EXPECT_EQ(s.PointCount, 0);
            EXPECT_TRUE(ConfirmDiscard(s, ui)) << "nothing left to ask about";
            EXPECT_EQ(ui.messages.size(), 2u);
        }
        Button1Click(s, ui);
    }
}

// "終了" asks only while results are held that no file holds.
TEST_F(HeldResults, QuitAsksAboutResultsNoFileHolds) {
    test::TempDir dir;
    const std::string path = dir.File("held.dat");
    const struct {
        const char *what;
        std::function<void()> act;
        bool asked;
    } cases[] = {
        {"after a sweep", [] {}, true},
        {"after saving", [&] { ui.paths = {path}, Save1Click(s, ui); }, false},
        {"after a sweep of the saved parameters", [&] { Button1Click(s, ui); }, true},
        {"after opening a file", [&] { ui.paths = {path}, Open1Click(s, ui); }, false},
        {"after a sweep and Clear", [&] { Button1Click(s, ui), Button3Click(s, ui); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        ui.messages.clear();
        ui.answers = {kIdNo};
        EXPECT_EQ(ConfirmQuit(s, ui), !c.asked);
        ASSERT_EQ(ui.messages.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(ui.messages[0].text, msg::kQuitUnsavedQuestion);
        }
        ui.answers.clear();
        EXPECT_TRUE(ConfirmQuit(s, ui)) << "answered Yes, or nothing to ask";
    }
}

TEST(ResultStore, ClearWithNothingHeldAndAnOldAnswerAsksNothing) {
    FakePlatform ui;
    StateRecord s;
    s.ConfirmAnswer = DiscardAnswer::No; // a No given in an earlier action
    Button3Click(s, ui);
    EXPECT_EQ(s.DataState, HeldData::None);
    Button1Click(s, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.ConfirmAnswer, DiscardAnswer::No);
}

} // namespace
