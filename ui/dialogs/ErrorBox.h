// The application's error box: what the user sees of an error that leaves a
// user action or the start-up. No exception may reach Qt's event loop, so
// every handler runs inside CatchError and shows what it caught.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>

#include "ErrorText.h"

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

// The caption of the error box, also the name the program goes by.
inline constexpr const char *kApplicationTitle = "Tessmar";

// A modal box over the program's windows: stop icon, one OK button, the
// application title as caption. `owner` may be null.
void ShowErrorBox(QWidget *owner, const std::string &message);

// Runs the action; returns the message of the exception that ended it, if any.
std::optional<std::string> CatchError(const std::function<void()> &action) noexcept;

} // namespace tessmar::ui
