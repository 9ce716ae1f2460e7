#include "Interruptible.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace py = pybind11;

namespace tessmar::python {

namespace {

// The worker's end, waited for with the GIL released.
struct Ending {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;

    // True when the work ended within `seconds`.
    bool WaitFor(double seconds) {
        py::gil_scoped_release release;
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done; });
    }
};

} // namespace

void RunInterruptible(const Work &work, const py::object &progress) {
    Ending ending;
    std::exception_ptr error;
    std::thread worker([&] {
        try {
            work.run();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(ending.mutex);
        ending.done = true;
        ending.changed.notify_all();
    });
    const auto join = [&] {
        py::gil_scoped_release release;
        worker.join();
    };
    try {
        while (!ending.WaitFor(kPollSeconds)) {
            if (PyErr_CheckSignals() != 0) throw py::error_already_set();
            if (!progress.is_none()) progress(work.fraction());
        }
        if (!progress.is_none()) progress(1.0);
    } catch (...) {
        work.stop();
        join();
        throw;
    }
    join();
    if (error) std::rethrow_exception(error);
}

} // namespace tessmar::python
