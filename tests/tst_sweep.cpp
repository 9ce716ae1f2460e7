// The Execute action: which temperatures a sweep computes, what it hands to
// the charts and the progress window, and what an error leaves behind.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

#include "FakePlatform.h"
#include "FloatErrors.h"
#include "Messages.h"
#include "NumberText.h"
#include "ReadParameters.h"
#include "StateHelpers.h"
#include "Sweep.h"
#include "SweepHandler.h"
#include "SweepRuns.h"

using namespace tessmar;
using tessmar::test::FakePlatform;

namespace {

struct SweepCase {
    const char *start, *end;
    int stepIndex;
    int points;
    const char *lastTemp; // general form of the coldest point
    int progressMax;
};

void PrintTo(const SweepCase &c, std::ostream *os) {
    *os << c.start << ".." << c.end << " step " << c.stepIndex;
}

class SweepPoints : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepPoints, CountsAndLastTemperature) {
    FakePlatform ui;
    ui.edits[8] = GetParam().start;
    ui.edits[9] = GetParam().end;
    ui.comboIndex = GetParam().stepIndex;
    StateRecord s;
    Button1Click(s, ui);
    ASSERT_EQ(s.DataState, HeldData::Results);
    EXPECT_EQ(s.PointCount, GetParam().points);
    // The room reserved ahead is exactly what the sweep fills.
    EXPECT_EQ(SweepPointCount(s), static_cast<std::size_t>(GetParam().points));
    ASSERT_EQ(s.Results.size(), static_cast<std::size_t>(GetParam().points));
    EXPECT_EQ(s.Results.front().T, std::stod(GetParam().end));
    EXPECT_EQ(FloatToStr(s.Results.back().T), GetParam().lastTemp);
    ASSERT_EQ(ui.progressMax.size(), 1u);
    EXPECT_EQ(ui.progressMax[0], GetParam().progressMax);
    EXPECT_FALSE(ui.progressVisible);
    EXPECT_EQ(ui.progressShows, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SweepPoints,
    ::testing::Values(
        SweepCase{"10", "700", 1, 6901, "9.99999999990932", 690},
        SweepCase{"10", "700", 0, 13803, "9.90000000008882", 690},
        SweepCase{"10", "700", 2, 1381, "10", 690}, SweepCase{"10", "700", 3, 691, "10", 691},
        SweepCase{"10", "700", 4, 139, "10", 695}, SweepCase{"10", "700", 5, 70, "10", 700},
        SweepCase{"10", "10", 1, 2, "9.9", 0}, SweepCase{"300", "300", 1, 1, "300", 0},
        SweepCase{"10", "10", 3, 1, "10", 1},
        // Never at or below 0 K: the sweep ends after its last warmer point.
        SweepCase{"0", "700", 5, 70, "10", 710}, SweepCase{"0", "700", 3, 700, "1", 701},
        SweepCase{"0", "1", 0, 20, "0.0499999999999997", 1},
        SweepCase{"-1e-30", "5", 4, 1, "5", 10}));

// The count walks the temperatures without solving: it must end for every
// parameter set, sweepable or not.
TEST(Sweep, PointCountWithoutSolving) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        double start, end, step;
        std::size_t count;
    };
    const Case cases[] = {
        {"the longest sweep the window allows", 10, 50009.95, 0.05, 1000001},
        {"one step more than allowed", 10, 50010.1, 0.05, 0},
        {"a step too small to move the temperature", 1e17, 1e17 + 1e8, 0.05, 0},
        {"end below start", 700, 10, 0.1, 0},
        {"zero step", 10, 700, 0, 0},
        {"NaN step", 10, 700, nan, 0},
        {"infinite end", 10, inf, 1, 0},
    };
    for (const Case &c : cases) {
        ParameterSet p;
        p.TempStart = c.start;
        p.TempEnd = c.end;
        p.TempStep = c.step;
        EXPECT_EQ(SweepPointCount(p), c.count) << c.what;
    }
}

TEST(Sweep, DefaultSweepPlotsEveryPointAtOneThousandOverT) {
    FakePlatform ui;
    StateRecord s;
    Button1Click(s, ui);
    for (Series series : {Series::EF, Series::N, Series::P}) {
        const auto points = ui.SeriesPoints(series);
        ASSERT_EQ(points.size(), s.Results.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_EQ(points[i].x, static_cast<double>(1000.0L / s.Results[i].T));
            const double y = series == Series::EF  ? s.Results[i].EF
                             : series == Series::N ? s.Results[i].n
                                                   : s.Results[i].p;
            ASSERT_EQ(points[i].y, y);
        }
    }
    EXPECT_EQ(ui.progressPosition, 690);
}

TEST(Sweep, RejectedInputShowsNoProgressAndAddsNothing) {
    for (const char *start : {"710", "-5", "abc"}) {
        FakePlatform ui;
        ui.edits[8] = start;
        StateRecord s;
        if (std::string(start) == "abc")
            EXPECT_THROW(Button1Click(s, ui), ConvertError);
        else
            Button1Click(s, ui);
        EXPECT_EQ(ui.progressShows, 0) << start;
        EXPECT_TRUE(ui.points.empty());
        EXPECT_EQ(s.DataState, HeldData::None);
        EXPECT_EQ(s.PointCount, 0);
    }
}

TEST(Sweep, TooManyPointsIsRejectedLikeATemperatureCheck) {
    FakePlatform ui;
    ui.edits[8] = "0";
    ui.edits[9] = "60000";
    ui.comboIndex = 0;
    StateRecord s;
    Button1Click(s, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, msg::kTooManyPoints);
    EXPECT_EQ(ui.messages[0].caption, msg::kCaptionWarning);
    EXPECT_EQ(ui.messages[0].flags, kMbOk | kMbIconError);
    EXPECT_EQ(ui.progressShows, 0);
    EXPECT_EQ(s.DataState, HeldData::None);
}

// Donor densities near the top of the double range make the imbalance of
// the charges too large for a double: the error ends the sweep part-way.
TEST(Sweep, AnErrorInsideTheLoopHidesTheProgressWindowAndKeepsTheEarlierPoints) {
    FakePlatform ui;
    ui.edits[4] = "1E302";
    ui.edits[5] = "1E302";
    ui.edits[8] = "690";
    StateRecord s;
    EXPECT_THROW(Button1Click(s, ui), OverflowError);
    EXPECT_FALSE(ui.progressVisible);
    EXPECT_EQ(ui.progressShows, 1);
    EXPECT_EQ(s.DataState, HeldData::None);
    // The very first point fails: nothing held, nothing drawn, and the state
    // shows the temperature it failed at.
    EXPECT_EQ(s.Temp, 700);
    EXPECT_TRUE(s.Results.empty());
    EXPECT_EQ(s.PointCount, 0);
    EXPECT_TRUE(ui.points.empty());
    EXPECT_EQ(ui.progressPosition, 0);

    // The next Execute starts from an empty store without a question.
    s.Results.push_back({1, 1, 1, 1}); // a leftover point, as a part-way sweep leaves
    s.PointCount = 1;
    ui.Reset();
    ui.edits[8] = "690";
    ui.messages.clear();
    Button1Click(s, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(s.PointCount, 101);
    EXPECT_EQ(s.Results.front().T, 700);
    EXPECT_EQ(ui.SeriesPoints(Series::EF).size(), 101u);
}

} // namespace

// A second donor level a little shallower than mid-gap ionises as the
// crystal cools; at about 130 K its charge pushes the imbalance past the
// largest double. The warmer points stay, and the state is that of the
// failing temperature.
TEST(Sweep, AnErrorPartWayKeepsTheWarmerPointsInOrder) {
    FakePlatform ui;
    ui.edits[4] = "1E302";
    ui.edits[1] = "580";
    ui.edits[5] = "1.7E302";
    ui.comboIndex = 3;
    StateRecord s;
    EXPECT_THROW(Button1Click(s, ui), OverflowError);
    ASSERT_GT(s.PointCount, 100);
    ASSERT_LT(s.PointCount, 690);
    EXPECT_EQ(static_cast<std::size_t>(s.PointCount), s.Results.size());
    EXPECT_EQ(ui.points.size(), 3 * s.Results.size());
    for (std::size_t i = 0; i < s.Results.size(); ++i)
        ASSERT_EQ(s.Results[i].T, 700.0 - i);
    EXPECT_EQ(s.Temp, 700.0 - s.PointCount) << "the failing temperature";
    EXPECT_EQ(ui.progressPosition, s.PointCount - 1);
    EXPECT_FALSE(ui.progressVisible);
    EXPECT_EQ(s.DataState, HeldData::None);

    StateRecord again = s;
    EXPECT_THROW(SolveNeutrality(again), OverflowError);
    EXPECT_EQ(again.EF, s.EF);
    EXPECT_EQ(again.IterCount, s.IterCount);
    EXPECT_EQ(again.EFLow, s.EFLow);
    EXPECT_EQ(again.EFHigh, s.EFHigh);
}

namespace {

// A sweep whose solve fails at one chosen point, on whichever thread solves it.
struct FailureCase {
    const char *name;
    std::size_t failingPoint; // counted from the warmest
};

void PrintTo(const FailureCase &c, std::ostream *os) {
    *os << c.name;
}

class SweepFailure : public ::testing::TestWithParam<FailureCase> {};

// Runs of points are shared out between two threads; whichever run a
// failure falls in, the sweep must end exactly as one solved in order would: the
// points before it held and drawn, the same error, the state of the failing
// temperature.
TEST_P(SweepFailure, EndsAsASerialSweepWould) {
    const FailureCase &c = GetParam();
    FakePlatform ui;
    ui.edits[8] = "400";
    ui.comboIndex = 3; // 1 K: 301 points, five runs
    StateRecord clean;
    ASSERT_TRUE(ReadParameters(clean, ui));
    const ParameterSet parameters = clean;
    const PointSolverFactory classic = ClassicSolver(parameters);
    SweepIntoState(clean, ui, classic);

    const double failingTemp = 700.0 - static_cast<double>(c.failingPoint);
    const PointSolverFactory failing = [&]() -> PointSolver {
        return [&, solve = classic()](double temp, ClassicSearchState &out) {
            solve(temp, out);
            if (temp == failingTemp) throw OverflowError();
        };
    };
    StateRecord s;
    static_cast<ParameterSet &>(s) = parameters;
    FakePlatform drawn;
    EXPECT_THROW(SweepIntoState(s, drawn, failing), OverflowError);
    ASSERT_EQ(s.Results.size(), c.failingPoint);
    for (std::size_t i = 0; i < c.failingPoint; ++i)
        ASSERT_EQ(s.Results[i], clean.Results[i]) << "point " << i;
    EXPECT_EQ(drawn.points.size(), 3 * c.failingPoint);
    EXPECT_EQ(s.Temp, failingTemp);
    EXPECT_EQ(s.EFeV, clean.Results[c.failingPoint].EF) << "the state of the failing solve";
}

// The failing temperature is solved again, for its error and the state it
// leaves, by the solver whose run failed, as it stood: a solver that keeps
// what it learnt (the accurate one starts from the last roots) repeats the
// very solve that failed, not a fresh one.
TEST_P(SweepFailure, RepeatsTheFailureWithTheSolverThatFailed) {
    const FailureCase &c = GetParam();
    FakePlatform ui;
    ui.edits[8] = "400";
    ui.comboIndex = 3;
    StateRecord s;
    ASSERT_TRUE(ReadParameters(s, ui));
    const double failingTemp = 700.0 - static_cast<double>(c.failingPoint);
    // Stores the temperature it solved before, NaN when it starts afresh.
    const PointSolverFactory remembering = [&]() -> PointSolver {
        return [&, previous = std::numeric_limits<double>::quiet_NaN()](
                   double temp, ClassicSearchState &out) mutable {
            out.EFeV = previous;
            if (temp == failingTemp) throw OverflowError();
            previous = temp;
        };
    };
    FakePlatform drawn;
    EXPECT_THROW(SweepIntoState(s, drawn, remembering), OverflowError);
    ASSERT_EQ(s.Results.size(), c.failingPoint);
    ASSERT_EQ(s.Temp, failingTemp);
    // Each run of kRunLength points begins with a fresh solver.
    if (c.failingPoint % kRunLength == 0)
        EXPECT_TRUE(std::isnan(s.EFeV)) << s.EFeV;
    else
        EXPECT_EQ(s.EFeV, failingTemp + 1) << "the solver of the failing run, as it stood";
}

// A solve that fails once and not when repeated: the sweep goes on, and the
// rest of the failing run is solved, not left empty.
TEST_P(SweepFailure, GoesOnWhenTheRepeatSucceeds) {
    const FailureCase &c = GetParam();
    FakePlatform ui;
    ui.edits[8] = "400";
    ui.comboIndex = 3;
    StateRecord clean;
    ASSERT_TRUE(ReadParameters(clean, ui));
    const ParameterSet parameters = clean;
    const PointSolverFactory classic = ClassicSolver(parameters);
    SweepIntoState(clean, ui, classic);

    const double failingTemp = 700.0 - static_cast<double>(c.failingPoint);
    bool failed = false;
    const PointSolverFactory failingOnce = [&]() -> PointSolver {
        return [&, solve = classic()](double temp, ClassicSearchState &out) {
            solve(temp, out);
            if (temp == failingTemp && !std::exchange(failed, true)) throw OverflowError();
        };
    };
    StateRecord s;
    static_cast<ParameterSet &>(s) = parameters;
    FakePlatform drawn;
    SweepIntoState(s, drawn, failingOnce);
    EXPECT_TRUE(failed);
    ASSERT_EQ(s.Results.size(), clean.Results.size());
    for (std::size_t i = 0; i < s.Results.size(); ++i)
        ASSERT_EQ(s.Results[i], clean.Results[i]) << "point " << i;
}

INSTANTIATE_TEST_SUITE_P(Points, SweepFailure,
                         ::testing::Values(FailureCase{"FirstPoint", 0},
                                           FailureCase{"InsideARun", 100},
                                           FailureCase{"LastOfARun", 4 * kRunLength - 1},
                                           FailureCase{"FirstOfARun", 4 * kRunLength},
                                           FailureCase{"InsideALaterRun", 200},
                                           FailureCase{"LastPoint", 300}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
