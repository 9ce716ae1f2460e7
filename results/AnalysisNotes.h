// The caveats of an Arrhenius fit, as sentences: the text prints them as
// notes in the chosen language and the JSON lists the same sentences as
// their source texts, so that a script sees every warning a reader does.
#pragma once

#include <string>
#include <vector>

#include "Arrhenius.h"
#include "MessageText.h"

namespace tessmar {

// Where the range mixes regimes, and where the majority density leaves
// freeze-out (kFreezeOutLimit of the net doping), in that order.
std::vector<MessageText> ArrheniusNotes(const physics::ArrheniusResult &fit);

// Whether the fit's single level depth stands for the level's depth: one
// freeze-out law over the whole range, still in freeze-out.
bool DepthValid(const physics::ArrheniusResult &fit);

} // namespace tessmar
