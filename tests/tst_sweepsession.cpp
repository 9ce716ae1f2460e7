// One sweep session for every front end: run inline or on its own thread it
// hands on the same points and ends the same way, and FinishSweep leaves the
// state alike after a completed, a stopped and a failed sweep.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "FloatErrors.h"
#include "ReadParameters.h"
#include "SweepHandler.h"
#include "SweepSession.h"
#include "SweepSteps.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

// 700 K down to 400 K in 1 K: 301 points.
constexpr std::size_t kPoints = 301;
constexpr double kFailingTemp = 600; // point 100
constexpr std::size_t kStopAfter = 50;

enum class Ending { Completes, StoppedByUser, FailsAtAPoint };
enum class Where { Inline, OwnThread };

struct SessionCase {
    const char *name;
    Ending ending;
    Where where;
};

// Counts the points and asks the session to stop after kStopAfter of them.
class Counting : public SweepObserver {
  public:
    Counting(SweepSession *stopping) : stopping_(stopping) {}
    void OnPoint(const ResultPoint &point, double, std::int32_t) override {
        temps.push_back(point.T);
        if (stopping_ && temps.size() == kStopAfter) stopping_->Stop();
    }
    std::vector<double> temps;

  private:
    SweepSession *stopping_;
};

StateRecord ReadState() {
    FakePlatform ui;
    ui.edits[8] = "400";
    ui.comboIndex = 3;
    StateRecord s;
    EXPECT_TRUE(ReadParameters(s, ui));
    return s;
}

PointSolverFactory SolversFor(const StateRecord &s, Ending ending) {
    const PointSolverFactory classic = ClassicSolver(s);
    if (ending != Ending::FailsAtAPoint) return classic;
    return [classic]() -> PointSolver {
        return [solve = classic()](double temp, ClassicSearchState &out) {
            solve(temp, out);
            if (temp == kFailingTemp) throw OverflowError();
        };
    };
}

void PrintTo(const SessionCase &c, std::ostream *os) {
    *os << c.name;
}

class SweepSessionEnds : public ::testing::TestWithParam<SessionCase> {};

TEST_P(SweepSessionEnds, SameEndInlineAndOnAThread) {
    const SessionCase &c = GetParam();
    StateRecord s = ReadState();
    SweepSession session(RequestOf(s), CursorFrom(s), SolversFor(s, c.ending));
    Counting observer(c.ending == Ending::StoppedByUser ? &session : nullptr);
    SweepOutcome outcome;
    if (c.where == Where::Inline) {
        outcome = session.Run(s.Results, observer);
    } else {
        bool ended = false;
        session.Start(s.Results, observer, [&] { ended = true; });
        outcome = session.Wait();
        EXPECT_TRUE(ended);
    }

    ASSERT_EQ(s.Results.size(), observer.temps.size());
    switch (c.ending) {
    case Ending::Completes:
        EXPECT_EQ(outcome.end, SweepEnd::Completed);
        EXPECT_EQ(s.Results.size(), kPoints);
        EXPECT_EQ(s.Results.back().T, 400);
        break;
    case Ending::StoppedByUser:
        EXPECT_EQ(outcome.end, SweepEnd::Stopped);
        EXPECT_EQ(s.Results.size(), kStopAfter);
        break;
    case Ending::FailsAtAPoint:
        EXPECT_EQ(outcome.end, SweepEnd::Failed);
        EXPECT_EQ(s.Results.size(), 100u);
        EXPECT_EQ(outcome.cursor.Temp, kFailingTemp) << "where the error arose";
        break;
    }
    EXPECT_EQ(static_cast<bool>(outcome.error), c.ending == Ending::FailsAtAPoint);

    // The one end: the results count as held only after a completed sweep,
    // and a failure's error reaches the caller after the state shows where
    // the sweep stood.
    FakePlatform platform;
    platform.ShowProgress();
    if (c.ending == Ending::FailsAtAPoint)
        EXPECT_THROW(FinishSweep(s, platform, outcome), OverflowError);
    else
        FinishSweep(s, platform, outcome);
    EXPECT_FALSE(platform.progressVisible);
    EXPECT_EQ(s.DataState, c.ending == Ending::Completes ? HeldData::Results : HeldData::None);
    EXPECT_EQ(s.Temp, outcome.cursor.Temp);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SweepSessionEnds,
    ::testing::Values(SessionCase{"CompletesInline", Ending::Completes, Where::Inline},
                      SessionCase{"CompletesOnThread", Ending::Completes, Where::OwnThread},
                      SessionCase{"StoppedInline", Ending::StoppedByUser, Where::Inline},
                      SessionCase{"StoppedOnThread", Ending::StoppedByUser, Where::OwnThread},
                      SessionCase{"FailsInline", Ending::FailsAtAPoint, Where::Inline},
                      SessionCase{"FailsOnThread", Ending::FailsAtAPoint, Where::OwnThread}),
    [](const auto &info) { return std::string(info.param.name); });

// A session destroyed while its thread still sweeps stops it and waits:
// nothing is left running over a store that is gone.
TEST(SweepSession, DestroyedWhileRunningStopsAndJoins) {
    StateRecord s = ReadState();
    ResultSeries results;
    Counting observer(nullptr);
    {
        SweepSession session(RequestOf(s), CursorFrom(s));
        session.Start(results, observer, nullptr);
    }
    EXPECT_LE(results.size(), kPoints);
    EXPECT_EQ(results.size(), observer.temps.size());
}

} // namespace
