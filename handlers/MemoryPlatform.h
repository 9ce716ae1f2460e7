// A platform without windows: the fields are texts in memory, the readout
// table a list of lines, and each message box is remembered and answered
// with its default button. The command-line tool and the tests build on it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ParameterTexts.h"
#include "Platform.h"

namespace tessmar {

class MemoryPlatform : public Platform {
  public:
    MemoryPlatform() { Reset(); }

    // The window's texts at start.
    void Reset() {
        edits.assign(std::begin(kStartupTexts), std::end(kStartupTexts));
        comboIndex = kStartupStepIndex;
    }

    std::string EditText(int edit) override { return edits.at(Slot(edit)); }
    void SetEditText(int edit, const std::string &text) override { edits.at(Slot(edit)) = text; }
    std::string ComboText() override { return ComboIndex() >= 0 ? kStepTexts[comboIndex] : ""; }
    int ComboIndex() override {
        return comboIndex >= 0 && comboIndex < kStepCount ? comboIndex : -1;
    }
    void SetComboIndex(int index) override { comboIndex = index; }

    void AddPoint(Series, double, double) override {}
    void ClearSeries(Series) override {}
    void ClearMemo() override { memo.clear(); }
    void AppendMemoLine(const std::string &line) override { memo.push_back(line); }

    int MessageBox(const std::string &text, const std::string &, unsigned flags) override {
        lastMessage = text;
        lastMessageText.reset();
        return flags == kMbYesNo ? kIdYes : kIdOk;
    }

    int MessageBoxText(const MessageText &text, const std::string &caption,
                       unsigned flags) override {
        const int answer = MessageBox(text.Render(), caption, flags);
        lastMessageText = text;
        return answer;
    }

    void ShowNote(const std::string &text) override { note = text; }

    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void ShowProgress() override {}
    void HideProgress() override {}

    std::optional<std::string> RunOpenDialog() override { return std::nullopt; }
    std::optional<std::string> RunSaveDialog() override { return std::nullopt; }

    std::vector<std::string> edits; // Edit1..Edit11
    int comboIndex = kStartupStepIndex;
    std::vector<std::string> memo;
    std::optional<std::string> lastMessage;
    std::optional<MessageText> lastMessageText; // the last box's text, when a catalogue text
    std::string note;                           // the last note shown about the results

  private:
    static std::size_t Slot(int edit) { return static_cast<std::size_t>(edit - 1); }
};

} // namespace tessmar
