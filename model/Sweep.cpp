#include "Sweep.h"

#include <future>
#include <system_error>
#include <thread>
#include <vector>

#include "Extended.h"
#include "InverseTemperature.h"
#include "ParameterTexts.h"

namespace tessmar {

namespace {

// Temperatures solved together before their points are handed on: large
// enough to pay for a thread, small enough for the progress bar to move.
constexpr std::size_t kBlockSize = 256;

// Blocks smaller than this are solved on one thread.
constexpr std::size_t kSmallestSplitBlock = 32;

// The loop runs while Temp >= TempStart - kLastPointSlack, the bound kept in
// extended precision so that the rounding that accumulates in Temp cannot
// drop the point at TempStart. It never goes down to 0 K or below, where the
// model has no meaning.
constexpr long double kLastPointSlack = 0.1L;

bool InRange(const ParameterSet &s, double temp) {
    const long double bound = static_cast<long double>(s.TempStart) - kLastPointSlack;
    return !(bound > temp) && temp > 0;
}

// Temp goes down by repeated subtraction, so rounding accumulates.
double NextTemperature(const ParameterSet &s, double temp) {
    return StoreDouble(static_cast<long double>(temp) - s.TempStep);
}

struct Solved {
    ClassicSearchState state;
    bool failed = false;
};

// Solves temps[0..count) in order with a fresh solver; stops at the first
// failure, marking it. The failing temperature is solved again in order on
// the caller's thread, where its error is raised for real with the state it
// leaves.
void SolveRun(const PointSolverFactory &solvers, const double *temps, Solved *out,
              std::size_t count) {
    const PointSolver solve = solvers();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            solve(temps[i], out[i].state);
        } catch (...) {
            out[i].failed = true;
            return;
        }
    }
}

// A block of at least kSmallestSplitBlock temperatures is solved as two
// runs, the warmer and the colder half, each from a fresh solver; the
// colder half on a second thread where one can be had, otherwise after the
// warmer one on this thread, so the results never depend on the threads.
// The points are then handed on strictly in order.
void SolveBlock(const PointSolverFactory &solvers, const std::vector<double> &temps,
                std::vector<Solved> &solved, SweepThreads threads) {
    solved.assign(temps.size(), Solved{});
    const bool split = threads == SweepThreads::Two && temps.size() >= kSmallestSplitBlock;
    const std::size_t half = split ? temps.size() / 2 : temps.size();
    std::future<void> colder;
    if (half < temps.size() && std::thread::hardware_concurrency() > 1) {
        try {
            colder = std::async(std::launch::async, SolveRun, std::cref(solvers),
                                temps.data() + half, solved.data() + half, temps.size() - half);
        } catch (const std::system_error &) {
            // No thread to be had (a process limit): the same work on this one.
        }
    }
    SolveRun(solvers, temps.data(), solved.data(), half);
    if (colder.valid())
        colder.get();
    else if (half < temps.size())
        SolveRun(solvers, temps.data() + half, solved.data() + half, temps.size() - half);
}

} // namespace

std::int32_t ProgressMax(const ParameterSet &s) {
    return TruncToInt32(static_cast<long double>(s.TempEnd) + s.TempStep - s.TempStart);
}

PointSolverFactory ClassicSolver(const ParameterSet &parameters) {
    return [crystal = CrystalOf(parameters)]() -> PointSolver {
        return
            [crystal](double temp, ClassicSearchState &out) { ClassicSearch(crystal, temp, out); };
    };
}

std::size_t SweepPointCount(const ParameterSet &s) {
    const long double steps = (static_cast<long double>(s.TempEnd) - s.TempStart) / s.TempStep;
    if (!(steps <= kMaxSweepPoints)) return 0;
    std::size_t count = 0;
    for (double t = s.TempEnd; InRange(s, t); ++count) {
        const double next = NextTemperature(s, t);
        if (!(next < t)) return 0; // a step too small to move the temperature
        t = next;
    }
    return count;
}

void RunSweep(const ParameterSet &s, const PointSolverFactory &solvers, SweepCursor &cursor,
              ResultSeries &results, SweepObserver &observer, SweepThreads threads) {
    std::vector<double> temps;
    std::vector<Solved> solved;
    cursor.Temp = s.TempEnd;
    while (InRange(s, cursor.Temp)) {
        temps.clear();
        for (double t = cursor.Temp; temps.size() < kBlockSize && InRange(s, t);
             t = NextTemperature(s, t))
            temps.push_back(t);
        SolveBlock(solvers, temps, solved, threads);

        for (const Solved &point : solved) {
            if (observer.StopRequested()) throw SweepStopped{};
            if (point.failed)
                solvers()(cursor.Temp, cursor.solve); // raises the error with the state it leaves
            else
                cursor.solve = point.state;
            const ResultPoint result{cursor.Temp,
                                     cursor.solve.EFeV,
                                     cursor.solve.ElectronDensity,
                                     cursor.solve.HoleDensity,
                                     cursor.solve.ElectronDensityBelowDouble,
                                     cursor.solve.HoleDensityBelowDouble};
            results.push_back(result);
            cursor.InvTemp = InverseTemperature(cursor.Temp);
            observer.OnPoint(result, cursor.InvTemp,
                             TruncToInt32(static_cast<long double>(s.TempEnd) - cursor.Temp));
            cursor.Temp = NextTemperature(s, cursor.Temp);
        }
    }
}

} // namespace tessmar
