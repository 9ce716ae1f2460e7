// A sweep held at a temperature of the test's choosing: every temperature
// below `below` waits until the gate opens, so the test can act while the
// sweep is certainly running, with the warmer runs of points already
// handed on.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "Sweep.h"
#include "Unit1.h"

namespace tessmar::test {

class SweepGate {
  public:
    SweepGate(ui::TForm1 &form, double below) : open_(std::make_shared<std::atomic<bool>>(false)) {
        form.SetSweepSolver(
            [open = open_, below](const ParameterSet &parameters) -> PointSolverFactory {
                return [classic = ClassicSolver(parameters), open, below] {
                    return [solve = classic(), open, below](double temp, ClassicSearchState &out) {
                        while (temp < below && !open->load())
                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        solve(temp, out);
                    };
                };
            });
    }
    // A gate left shut would keep the window's sweep thread waiting for ever.
    ~SweepGate() { Open(); }
    SweepGate(const SweepGate &) = delete;
    SweepGate &operator=(const SweepGate &) = delete;

    void Open() { open_->store(true); }

  private:
    std::shared_ptr<std::atomic<bool>> open_;
};

} // namespace tessmar::test
