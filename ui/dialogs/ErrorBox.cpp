#include "ErrorBox.h"

#include <QMessageBox>
#include <new>

#include "FloatErrors.h"

namespace tessmar::ui {

namespace {
// Texts for errors that do not come from the program's own checks.
const char *const kOutOfMemory = "メモリが不足しています";
const char *const kUnknownError = "不明なエラーが発生しました";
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
    } catch (const tessmar::Error &e) {
        return std::string(e.what());
    } catch (const std::bad_alloc &) {
        return std::string(kOutOfMemory);
    } catch (const std::exception &e) {
        return std::string(e.what());
    } catch (...) {
        return std::string(kUnknownError);
    }
}

} // namespace tessmar::ui
