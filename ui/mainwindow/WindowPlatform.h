// The handlers' platform operations carried out on the main window's
// controls, its charts, its file dialogs, the progress window and message
// boxes owned by the main window. The window hands over the controls it
// has built; nothing here reaches into the window itself.
#pragma once

#include <QtGlobal>
#include <array>
#include <functional>

#include "Platform.h"

QT_BEGIN_NAMESPACE
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartContent;
class FileDialog;
class TForm2;

struct WindowControls {
    QWidget *owner = nullptr;            // of the message boxes
    std::array<QLineEdit *, 11> edits{}; // by EditBox number, 1 at index 0
    QComboBox *stepList = nullptr;
    QPlainTextEdit *readout = nullptr;
    std::array<ChartContent *, 3> charts{}; // EF, n, p
    FileDialog *openDialog = nullptr;
    FileDialog *saveDialog = nullptr;
    // Shows the charts as they now stand, before a modal window lets the
    // main window repaint.
    std::function<void()> showCharts;
    // Shows the note about the results over the charts ("" takes it away).
    std::function<void(const std::string &)> showNote;
};

class WindowPlatform final : public Platform {
  public:
    // The controls are handed over once the window has built them.
    void Attach(WindowControls controls) { c_ = std::move(controls); }

    // The progress window is built after the main window.
    void SetProgressWindow(TForm2 *progress) { progress_ = progress; }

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
    // The catalogue's texts in the language installed.
    int MessageBoxText(const MessageText &text, const std::string &caption,
                       unsigned flags) override;

    void SetProgressMax(int max) override;
    void SetProgressPosition(int position) override;
    void ShowProgress() override;
    void HideProgress() override;

    void ShowNote(const std::string &text) override;
    void ShowNoteText(const MessageText &text) override;

    std::optional<std::string> RunOpenDialog() override;
    std::optional<std::string> RunSaveDialog() override;

  private:
    QLineEdit &Edit(int edit) const;
    ChartContent &Chart(Series series) const;
    void ShowCharts() const;
    int ShowBox(const QString &text, const QString &caption, unsigned flags);

    WindowControls c_;
    TForm2 *progress_ = nullptr;
};

} // namespace tessmar::ui
