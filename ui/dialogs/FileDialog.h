// The file dialogs of the main window. Each opens on the file chosen in its
// previous use (the save dialog the first time on "kekka01.dat") and asks no
// question before replacing a file. An open dialog takes only names of
// files that exist; the save dialog of result files adds no extension: the
// name is used as typed.
#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <vector>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class FileDialog {
  public:
    enum class Kind { Open, Save };

    // The dialogs of the further file items: their own filter (entries
    // separated by ";;"), first name, and the extension added to a name typed
    // without one, following the entry chosen in the filter.
    struct Settings {
        Kind kind;
        QString filter;
        QString initialName;
        bool addExtension = false;
        bool severalFiles = false; // Open only
    };

    FileDialog(Kind kind, QWidget *owner);
    FileDialog(const Settings &settings, QWidget *owner);
    ~FileDialog();
    FileDialog(const FileDialog &) = delete;
    FileDialog &operator=(const FileDialog &) = delete;

    // Runs the dialog modally; the chosen path, or nothing when cancelled.
    std::optional<std::string> Execute();
    // The same for a dialog that takes several files; none when cancelled.
    std::vector<std::string> ExecuteSeveral();

    const QString &fileName() const { return fileName_; }

  private:
    QFileDialog &Dialog();

    Settings settings_;
    QWidget *owner_;
    QString fileName_;
    QPointer<QFileDialog> dialog_; // built on first use, kept for the directory it shows
};

} // namespace tessmar::ui
