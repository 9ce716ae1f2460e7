// The name of a material or a dopant, shown wherever the model is (reports,
// the window's title, the levels table): what it may hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "MessageText.h"

namespace tessmar::physics {

// Why the name may not be used, naming it as key "name": empty, holding
// control characters (C0, DEL and C1, which some terminals obey as escape
// sequences), or longer than kShownCharacters characters. Nothing when it
// may be used. `name` is UTF-8, as the JSON parser has checked.
std::optional<MessageText> ShownNameProblem(std::string_view name);

} // namespace tessmar::physics
