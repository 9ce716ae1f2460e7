// The Execute action: a temperature sweep from TempEnd down to TempStart.
#pragma once

#include "Platform.h"
#include "StateRecord.h"

namespace tessmar {

void Button1Click(StateRecord &state, Platform &platform);

} // namespace tessmar
