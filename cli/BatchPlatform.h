// The platform of the command-line tool: the fields hold texts given on the
// command line, the charts and the progress window are a terminal progress
// bar or nothing, and a message box is remembered for the exit report.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Platform.h"

namespace tessmar::cli {

class BatchPlatform : public Platform {
  public:
    explicit BatchPlatform(bool showProgress);

    std::array<std::string, 11> edits{"39", "0", "0",  "0",   "1E16", "0",
                                      "0",  "0", "10", "700", "10"};
    int comboIndex = 1;
    std::vector<std::string> memo;
    std::optional<std::string> lastMessage;

    std::string EditText(int edit) override { return edits.at(static_cast<std::size_t>(edit - 1)); }
    void SetEditText(int edit, const std::string &text) override {
        edits.at(static_cast<std::size_t>(edit - 1)) = text;
    }
    std::string ComboText() override;
    int ComboIndex() override { return comboIndex >= 0 && comboIndex < 6 ? comboIndex : -1; }
    void SetComboIndex(int index) override { comboIndex = index; }
    void AddPoint(Series, double, double) override {}
    void ClearSeries(Series) override {}
    void ClearMemo() override { memo.clear(); }
    void AppendMemoLine(const std::string &line) override { memo.push_back(line); }
    int MessageBox(const std::string &text, const std::string &caption, unsigned flags) override;
    void SetProgressMax(int max) override { progressMax_ = max; }
    void SetProgressPosition(int position) override;
    void ShowProgress() override;
    void HideProgress() override;
    std::optional<std::string> RunOpenDialog() override { return std::nullopt; }
    std::optional<std::string> RunSaveDialog() override { return std::nullopt; }

  private:
    bool showProgress_;
    bool shown_ = false;
    bool drawn_ = false;
    int progressMax_ = 0;
    int lastPercent_ = -1;
    std::chrono::steady_clock::time_point start_;
};

} // namespace tessmar::cli
