// What the handlers need of the windows. The Qt window layer, the
// command-line tool and the tests each provide one.
#pragma once

#include <optional>
#include <string>

#include "MessageText.h"
#include "ResultSeries.h"

namespace tessmar {

// Message box flags and answers, with the values of the Win32 constants
// that the message table is written in.
enum MessageFlags : unsigned {
    kMbOk = 0x0,
    kMbYesNo = 0x4,
    kMbIconError = 0x10,
};
enum MessageAnswer : int { kIdOk = 1, kIdYes = 6, kIdNo = 7 };

class Platform {
  public:
    virtual ~Platform() = default;

    // The edit boxes by EditBox number: 1..11 for reading, 1..10 for writing.
    virtual std::string EditText(int edit) = 0;
    virtual void SetEditText(int edit, const std::string &text) = 0;

    // The step list: text of the chosen entry ("" when none) and its index (-1 when none).
    virtual std::string ComboText() = 0;
    virtual int ComboIndex() = 0;
    virtual void SetComboIndex(int index) = 0;

    virtual void AddPoint(Series series, double x, double y) = 0;
    virtual void ClearSeries(Series series) = 0;

    // Memo2, the readout table.
    virtual void ClearMemo() = 0;
    virtual void AppendMemoLine(const std::string &line) = 0;

    // A modal box owned by the main window; returns the pressed button's code.
    virtual int MessageBox(const std::string &text, const std::string &caption, unsigned flags) = 0;
    // The same box for a catalogue text (the caption is one of msg's
    // captions): a platform that speaks the chosen language translates
    // both; by default the source texts are shown.
    virtual int MessageBoxText(const MessageText &text, const std::string &caption,
                               unsigned flags) {
        return MessageBox(text.Render(), caption, flags);
    }

    // The progress window.
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;

    // A note about the results shown beside them that needs no click (the
    // window) or a warning on standard error (the command-line tool); an
    // empty text takes the note away.
    virtual void ShowNote(const std::string &text) { (void)text; }
    // The same for a catalogue text, translated where a language is chosen.
    virtual void ShowNoteText(const MessageText &text) { ShowNote(text.Render()); }

    // The file dialogs: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> RunOpenDialog() = 0;
    virtual std::optional<std::string> RunSaveDialog() = 0;
};

} // namespace tessmar
