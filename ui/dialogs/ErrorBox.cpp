#include "ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <new>

#include "Catalogue.h"
#include "FloatErrors.h"

namespace tessmar::ui {

namespace {
// Texts for errors that do not come from the program's own checks.
const char *const kOutOfMemory =
    QT_TRANSLATE_NOOP("tessmar::ui::ErrorBox", "メモリが不足しています");
const char *const kUnknownError =
    QT_TRANSLATE_NOOP("tessmar::ui::ErrorBox", "不明なエラーが発生しました");

std::string Translated(const char *source) {
    return QCoreApplication::translate("tessmar::ui::ErrorBox", source).toStdString();
}
} // namespace

void ShowErrorBox(QWidget *owner, const std::string &message) {
    try {
        QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplicationTitle),
                        QString::fromStdString(WithFullStop(message)), QMessageBox::Ok, owner);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    } catch (...) {
        // With no memory left for a box there is nobody left to tell.
    }
}

std::optional<std::string> CatchError(const std::function<void()> &action) noexcept {
    try {
        action();
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        return Translated(kOutOfMemory);
    } catch (const std::exception &e) {
        // The program's own errors in the language installed.
        return i18n::ErrorText(e).toStdString();
    } catch (...) {
        return Translated(kUnknownError);
    }
}

} // namespace tessmar::ui
