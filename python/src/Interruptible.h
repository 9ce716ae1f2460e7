// Long work run on a thread of its own while the calling thread, holding
// the GIL, checks for Ctrl+C and reports progress: Python stays responsive,
// and no Python code runs per point.
#pragma once

#include <functional>

#include <pybind11/pybind11.h>

namespace tessmar::python {

// How often the GIL-holding thread looks for a signal and reports
// progress: Ctrl+C is answered within about this time plus one point.
inline constexpr double kPollSeconds = 0.1;

struct Work {
    std::function<void()> run;        // on the worker thread, without the GIL
    std::function<void()> stop;       // asks `run` to end soon; from any thread
    std::function<double()> fraction; // done so far, 0 to 1
};

// Runs `work`; calls `progress(fraction)` every kPollSeconds when it is not
// None, and once with 1.0 at the end. A pending signal (KeyboardInterrupt)
// or an exception of `progress` stops the work, waits for it and is raised;
// an exception of `run` is raised once it ended.
void RunInterruptible(const Work &work, const pybind11::object &progress);

} // namespace tessmar::python
