// The two file dialogs of the main window. Each opens on the file chosen in
// its previous use (the save dialog the first time on "kekka01.dat"), asks
// no question before replacing a file, checks no existence and adds no
// extension: the name is used as typed.
#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QFileDialog;
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

class FileDialog {
  public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, QWidget *owner);
    ~FileDialog();
    FileDialog(const FileDialog &) = delete;
    FileDialog &operator=(const FileDialog &) = delete;

    // Runs the dialog modally; the chosen path, or nothing when cancelled.
    std::optional<std::string> Execute();

    const QString &fileName() const { return fileName_; }

  private:
    QFileDialog &Dialog();

    Kind kind_;
    QWidget *owner_;
    QString fileName_;
    QPointer<QFileDialog> dialog_; // built on first use, kept for the directory it shows
};

} // namespace tessmar::ui
