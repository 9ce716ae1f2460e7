// The platform of the command-line tool: the fields hold texts given on the
// command line, and the progress window is a terminal progress bar on
// standard error, drawn only when the sweep takes a while.
#pragma once

#include <chrono>
#include <string>

#include "MemoryPlatform.h"

namespace tessmar::cli {

class BatchPlatform : public MemoryPlatform {
  public:
    explicit BatchPlatform(bool showProgress) : showProgress_(showProgress) {}

    void SetProgressMax(int max) override { progressMax_ = max; }
    void SetProgressPosition(int position) override;
    void ShowProgress() override;
    void HideProgress() override;

    // The last message box's text as the tool shows it, in the chosen
    // language; `otherwise` when no box was shown.
    std::string ShownLastMessage(const std::string &otherwise) const;

  private:
    bool showProgress_;
    bool shown_ = false;
    bool drawn_ = false;
    int progressMax_ = 0;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point start_;
};

} // namespace tessmar::cli
