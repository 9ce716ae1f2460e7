// The temperatures of a sweep solved in short runs, on the calling thread
// and on one helper thread, and handed back strictly in order.
//
// The sweep's temperatures are cut into runs of kRunLength. With two
// threads each run has a solver of its own, fresh from the factory, so a
// point's result never depends on which thread solved it or when. The
// calling thread solves the even runs and hands on every run in order; the
// helper solves the odd runs as soon as their temperatures are written, up
// to kRunsAhead runs ahead, so neighbouring runs (of about the same cost)
// are solved side by side and the calling thread rarely waits. Which thread
// solves a run is fixed, so a sweep held at a point stops handing on at the
// same point every time. With one thread all runs share one solver and are
// solved in order, as one long run.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

#include "ParameterSet.h"
#include "Sweep.h"

namespace tessmar {

// Temperatures in one run: short enough that the two threads end within a
// run's time of each other, long enough that taking a run costs little.
inline constexpr std::size_t kRunLength = 64;

// Runs filled with temperatures ahead of the one handed on next.
inline constexpr std::size_t kRunsAhead = 16;

// One point of a run: what its solve left, and whether it raised.
struct SolvedPoint {
    ClassicSearchState state;
    bool failed = false;
};

// A run of consecutive temperatures, warmest first, and its solver.
struct SweepRun {
    double temps[kRunLength];
    SolvedPoint solved[kRunLength];
    std::size_t count = 0;
    PointSolver *solver = nullptr; // own, or the sweep's one solver
    PointSolver own;
    std::atomic<std::uint64_t> doneAs{0}; // the run's number + 1 once solved

    // Solves points [from, count) in order, stopping at the first that
    // raises and marking it.
    void SolveFrom(std::size_t from);
};

class SweepRuns {
  public:
    // The temperatures from parameters.TempEnd down, as RunSweep visits them.
    SweepRuns(const ParameterSet &parameters, const PointSolverFactory &solvers,
              SweepThreads threads);
    ~SweepRuns(); // the helper finishes its run and ends

    SweepRuns(const SweepRuns &) = delete;
    SweepRuns &operator=(const SweepRuns &) = delete;

    // The next run in order, solved (by this thread where it is one of its
    // runs); nullptr after the last. Valid until the next call.
    SweepRun *NextSolved();

  private:
    SweepRun &Slot(std::uint64_t number) { return slots_[number % kRunsAhead]; }
    void Fill();
    bool HelperSolves(std::uint64_t number) const;
    void HelperLoop();
    void StartHelper();

    const ParameterSet &parameters_;
    const PointSolverFactory &solvers_;
    SweepThreads threadsWanted_;
    PointSolver shared_; // the one solver of a one-thread sweep
    std::unique_ptr<SweepRun[]> slots_;
    double nextTemp_;        // the first temperature not yet in a run
    bool exhausted_ = false; // every temperature is in a run
    std::uint64_t handed_ = 0;
    bool holding_ = false;                 // the run handed_ was handed out and not yet released
    std::atomic<std::uint64_t> filled_{0}; // runs with their temperatures written
    std::atomic<std::uint64_t> signal_{0}; // wakes the helper: more runs, or the end
    std::atomic<bool> ending_{false};
    std::thread helper_;
};

} // namespace tessmar
