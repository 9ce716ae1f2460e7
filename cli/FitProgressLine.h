// The progress of a long fit on a terminal: one line on standard error,
// "fit: iteration 3, 45 % of 1000000 points", redrawn in place and drawn
// only when the fit takes a while, as the sweep's progress bar is.
#pragma once

#include <chrono>
#include <cstddef>

#include "ModelFit.h"

namespace tessmar::cli {

class FitProgressLine {
  public:
    // Draws nothing unless `shown` (standard error is a terminal).
    explicit FitProgressLine(bool shown);
    ~FitProgressLine(); // clears the line

    FitProgressLine(const FitProgressLine &) = delete;
    FitProgressLine &operator=(const FitProgressLine &) = delete;

    // Hooks the line to the request's progress reports.
    void Follow(physics::FitRequest &request);

  private:
    void Draw(std::size_t done, std::size_t points);

    bool shown_;
    bool drawn_ = false;
    int iteration_ = 0; // of the pass under way; 0 before the first
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point start_;
};

} // namespace tessmar::cli
