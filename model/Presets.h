// The four doping presets of the parameter menu.
#pragma once

#include <array>
#include <string>

#include "Platform.h"
#include "StateRecord.h"

namespace tessmar {

// Preset 1 to 4 as the texts written into Edit1..Edit8.
std::array<std::string, 8> PresetTexts(int number);

void ApplyPreset(int number, Platform &platform);
void N2Click(StateRecord &state, Platform &platform);
void N3Click(StateRecord &state, Platform &platform);
void N4Click(StateRecord &state, Platform &platform);
void N5Click(StateRecord &state, Platform &platform);

} // namespace tessmar
