// An error message as the program's error box shows it.
#pragma once

#include <string>

namespace tessmar::ui {

// The message as the box shows it: a full stop is added when the message is
// not empty and its last byte sorts after '.', so "abc" gets one and a
// message ending in '.' or in a blank does not.
std::string WithFullStop(const std::string &message);

} // namespace tessmar::ui
