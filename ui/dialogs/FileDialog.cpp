#include "FileDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

namespace tessmar::ui {

namespace {

FileDialog::Settings ResultFileSettings(FileDialog::Kind kind) {
    if (kind == FileDialog::Kind::Open) return {kind, QStringLiteral(".dat (*.dat)"), QString()};
    return {kind, QStringLiteral("dat (*.dat)"), QStringLiteral("kekka01.dat")};
}

// "PNG (*.png)" gives "png".
QString ExtensionOf(const QString &filterEntry) {
    const qsizetype star = filterEntry.indexOf(QStringLiteral("*."));
    if (star < 0) return {};
    QString extension = filterEntry.mid(star + 2);
    return extension.left(extension.indexOf(QRegularExpression(QStringLiteral("[ )]"))));
}

} // namespace

FileDialog::FileDialog(Kind kind, QWidget *owner) : FileDialog(ResultFileSettings(kind), owner) {}

FileDialog::FileDialog(const Settings &settings, QWidget *owner)
    : settings_(settings), owner_(owner), fileName_(settings.initialName) {}

FileDialog::~FileDialog() {
    delete dialog_;
}

QFileDialog &FileDialog::Dialog() {
    if (dialog_) return *dialog_;
    dialog_ = new QFileDialog(owner_);
    // Qt's own dialog: it speaks the program's language through Qt's
    // translations and behaves the same on every desktop.
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    // A name typed in the open dialog must name a file that is there; the
    // save dialog takes any name.
    if (settings_.kind == Kind::Open)
        dialog_->setFileMode(settings_.severalFiles ? QFileDialog::ExistingFiles
                                                    : QFileDialog::ExistingFile);
    else
        dialog_->setFileMode(QFileDialog::AnyFile);
    dialog_->setDefaultSuffix(QString());
    dialog_->setNameFilters(settings_.filter.split(QStringLiteral(";;")));
    if (settings_.kind == Kind::Open) {
        dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    } else {
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (settings_.addExtension) {
        QFileDialog *dialog = dialog_;
        const auto follow = [dialog](const QString &entry) {
            dialog->setDefaultSuffix(ExtensionOf(entry));
        };
        follow(dialog_->nameFilters().value(0));
        QObject::connect(dialog_, &QFileDialog::filterSelected, dialog_, follow);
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

std::vector<std::string> FileDialog::ExecuteSeveral() {
    QFileDialog &dialog = Dialog();
    if (!fileName_.isEmpty()) dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted) return {};
    std::vector<std::string> paths;
    for (const QString &file : dialog.selectedFiles())
        paths.push_back(QFile::encodeName(file).toStdString());
    if (!paths.empty()) fileName_ = dialog.selectedFiles().front();
    return paths;
}

} // namespace tessmar::ui
