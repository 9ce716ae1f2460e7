// The application's error box: what the user sees of an error that leaves a
// user action or the start-up. No exception may reach Qt's event loop, so
// every handler runs inside CatchError and shows what it caught.
#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>
#include <string>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace tessmar::ui {

// The caption of the error box, also the name the program goes by.
inline constexpr const char *kApplicationTitle = "Tessmar";

// The message as the box shows it: a full stop is added when the message is
// not empty and its last byte sorts after '.', so "abc" gets one and a
// message ending in '.' or in a blank does not.
std::string WithFullStop(const std::string &message);

// A modal box over the program's windows: stop icon, one OK button, the
// application title as caption. `owner` may be null.
void ShowErrorBox(QWidget *owner, const std::string &message);

// Runs the action; returns the message of the exception that ended it, if any.
std::optional<std::string> CatchError(const std::function<void()> &action) noexcept;

} // namespace tessmar::ui
