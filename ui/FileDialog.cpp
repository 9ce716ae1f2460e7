#include "FileDialog.h"

#include <QFile>
#include <QFileDialog>

namespace tessmar::ui {

FileDialog::FileDialog(Kind kind, QWidget *owner)
    : kind_(kind), owner_(owner),
      fileName_(kind == Kind::Save ? QStringLiteral("kekka01.dat") : QString()) {}

FileDialog::~FileDialog() {
    delete dialog_;
}

QFileDialog &FileDialog::Dialog() {
    if (dialog_) return *dialog_;
    dialog_ = new QFileDialog(owner_);
    // Qt's own dialog: it speaks the program's language through Qt's
    // translations and behaves the same on every desktop.
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setDefaultSuffix(QString());
    if (kind_ == Kind::Open) {
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
        dialog_->setNameFilter(QStringLiteral(".dat (*.dat)"));
    } else {
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setNameFilter(QStringLiteral("dat (*.dat)"));
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    dialog_->setWindowModality(Qt::ApplicationModal);
    return *dialog_;
}

std::optional<std::string> FileDialog::Execute() {
    QFileDialog &dialog = Dialog();
    if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return std::nullopt;
    fileName_ = chosen.front();
    return QFile::encodeName(fileName_).toStdString();
}

} // namespace tessmar::ui
