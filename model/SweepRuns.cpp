#include "SweepRuns.h"

#include <system_error>

namespace tessmar {

void SweepRun::SolveFrom(std::size_t from) {
    for (std::size_t i = from; i < count; ++i) {
        try {
            (*solver)(temps[i], solved[i].state);
        } catch (...) {
            solved[i].failed = true;
            return;
        }
    }
}

SweepRuns::SweepRuns(const ParameterSet &parameters, const PointSolverFactory &solvers,
                     SweepThreads threads)
    : parameters_(parameters), solvers_(solvers), threadsWanted_(threads),
      slots_(std::make_unique<SweepRun[]>(kRunsAhead)), nextTemp_(parameters.TempEnd) {
    if (threads == SweepThreads::One) shared_ = solvers();
    Fill();
    if (threads == SweepThreads::Two && !exhausted_) StartHelper();
}

SweepRuns::~SweepRuns() {
    if (!helper_.joinable()) return;
    ending_.store(true, std::memory_order_relaxed);
    signal_.fetch_add(1, std::memory_order_release);
    signal_.notify_one();
    helper_.join();
}

void SweepRuns::StartHelper() {
    if (std::thread::hardware_concurrency() < 2) return;
    try {
        helper_ = std::thread([this] { HelperLoop(); });
    } catch (const std::system_error &) {
        // No thread to be had (a process limit): this thread solves every run.
    }
}

// Writes the temperatures of the runs that fit in the free slots.
void SweepRuns::Fill() {
    std::uint64_t filled = filled_.load(std::memory_order_relaxed);
    bool added = false;
    while (!exhausted_ && filled < handed_ + kRunsAhead) {
        SweepRun &run = Slot(filled);
        run.count = 0;
        for (; run.count < kRunLength && InSweepRange(parameters_, nextTemp_);
             nextTemp_ = NextSweepTemperature(parameters_, nextTemp_))
            run.temps[run.count++] = nextTemp_;
        exhausted_ = run.count < kRunLength || !InSweepRange(parameters_, nextTemp_);
        if (run.count == 0) break;
        for (std::size_t i = 0; i < run.count; ++i)
            run.solved[i] = SolvedPoint{};
        if (threadsWanted_ == SweepThreads::One) {
            run.solver = &shared_;
        } else {
            run.own = solvers_();
            run.solver = &run.own;
        }
        filled_.store(++filled, std::memory_order_release);
        added = true;
    }
    if (added && helper_.joinable()) {
        signal_.fetch_add(1, std::memory_order_release);
        signal_.notify_one();
    }
}

// The helper solves every other run, the odd ones, as soon as they are filled.
bool SweepRuns::HelperSolves(std::uint64_t number) const {
    return helper_.joinable() && number % 2 == 1;
}

void SweepRuns::HelperLoop() {
    for (std::uint64_t next = 1;;) {
        const std::uint64_t seen = signal_.load(std::memory_order_acquire);
        if (ending_.load(std::memory_order_relaxed)) return;
        if (next >= filled_.load(std::memory_order_acquire)) {
            signal_.wait(seen, std::memory_order_acquire);
            continue;
        }
        SweepRun &run = Slot(next);
        run.SolveFrom(0);
        run.doneAs.store(next + 1, std::memory_order_release);
        run.doneAs.notify_one();
        next += 2;
    }
}

SweepRun *SweepRuns::NextSolved() {
    if (holding_) {
        ++handed_;
        holding_ = false;
        Fill();
    }
    if (handed_ == filled_.load(std::memory_order_relaxed)) return nullptr;
    SweepRun &run = Slot(handed_);
    if (HelperSolves(handed_)) {
        for (std::uint64_t done;
             (done = run.doneAs.load(std::memory_order_acquire)) != handed_ + 1;)
            run.doneAs.wait(done, std::memory_order_acquire);
    } else {
        run.SolveFrom(0);
    }
    holding_ = true;
    return &run;
}

} // namespace tessmar
