// A platform that records every call and answers from a script, standing in
// for the windows in the handler tests.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Platform.h"
#include "ReadParameters.h"

namespace tessmar::test {

struct Message {
    std::string text, caption;
    unsigned flags;
};

struct Point {
    Series series;
    double x, y;
};

class FakePlatform : public Platform {
  public:
    FakePlatform() { Reset(); }

    // The window's texts at start.
    void Reset() {
        edits = {"39", "0", "0", "0", "1E16", "0", "0", "0", "10", "700", "10"};
        comboIndex = 1;
    }

    std::string EditText(int edit) override { return edits.at(edit - 1); }
    void SetEditText(int edit, const std::string &text) override {
        edits.at(edit - 1) = text;
        writtenEdits.push_back(edit);
    }
    std::string ComboText() override {
        return comboIndex >= 0 && comboIndex < 6 ? kStepTexts[comboIndex] : "";
    }
    int ComboIndex() override { return comboIndex >= 0 && comboIndex < 6 ? comboIndex : -1; }
    void SetComboIndex(int index) override { comboIndex = index; }

    void AddPoint(Series series, double x, double y) override { points.push_back({series, x, y}); }
    void ClearSeries(Series series) override {
        std::erase_if(points, [series](const Point &p) { return p.series == series; });
        ++seriesClears;
    }
    void ClearMemo() override { memo.clear(); }
    void AppendMemoLine(const std::string &line) override { memo.push_back(line); }

    int MessageBox(const std::string &text, const std::string &caption, unsigned flags) override {
        messages.push_back({text, caption, flags});
        if (answers.empty()) return flags == kMbYesNo ? kIdYes : kIdOk;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }

    void SetProgressMax(int max) override { progressMax.push_back(max); }
    void SetProgressPosition(int position) override { progressPosition = position; }
    void ShowProgress() override { progressVisible = true, ++progressShows; }
    void HideProgress() override { progressVisible = false; }

    std::optional<std::string> RunOpenDialog() override { return NextPath(); }
    std::optional<std::string> RunSaveDialog() override { return NextPath(); }

    std::vector<Point> SeriesPoints(Series series) const {
        std::vector<Point> out;
        for (const auto &p : points)
            if (p.series == series) out.push_back(p);
        return out;
    }

    std::vector<std::string> edits;
    int comboIndex = 1;
    std::vector<int> writtenEdits;
    std::vector<Point> points;
    int seriesClears = 0;
    std::vector<std::string> memo;
    std::vector<Message> messages;
    std::deque<int> answers;                      // scripted message box answers
    std::deque<std::optional<std::string>> paths; // scripted dialog answers
    std::vector<int> progressMax;
    int progressPosition = -1;
    bool progressVisible = false;
    int progressShows = 0;

  private:
    std::optional<std::string> NextPath() {
        if (paths.empty()) return std::nullopt;
        auto path = paths.front();
        paths.pop_front();
        return path;
    }
};

} // namespace tessmar::test
