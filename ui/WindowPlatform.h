// The handlers' platform operations carried out on the main window's
// controls, its charts, its file dialogs, the progress window and message
// boxes owned by the main window.
#pragma once

#include "Platform.h"

namespace tessmar::ui {

class TForm1;
class ChartPanel;

class WindowPlatform final : public Platform {
  public:
    explicit WindowPlatform(TForm1 &form) : form_(form) {}

    std::string EditText(int edit) override;
    void SetEditText(int edit, const std::string &text) override;

    std::string ComboText() override;
    int ComboIndex() override;
    void SetComboIndex(int index) override;

    void AddPoint(Series series, double x, double y) override;
    void ClearSeries(Series series) override;

    void ClearMemo() override;
    void AppendMemoLine(const std::string &line) override;

    int MessageBox(const std::string &text, const std::string &caption, unsigned flags) override;

    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void ShowProgress() override;
    void HideProgress() override;

    std::optional<std::string> RunOpenDialog() override;
    std::optional<std::string> RunSaveDialog() override;

  private:
    ChartPanel &Chart(Series series);

    TForm1 &form_;
};

} // namespace tessmar::ui
