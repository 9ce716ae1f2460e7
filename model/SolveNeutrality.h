// The charge-neutral Fermi level at one temperature, found by bisection
// between the band edges.
#pragma once

#include "StateRecord.h"

namespace tessmar {

// Solves at state.Temp with the converted parameters and constants of an
// accepted ReadParameters. Sets Ec, EFLow, EFHigh, IterCount, EF and the
// outputs ElectronDensity, HoleDensity (cm^-3) and EFeV.
// Temp == 0 raises ZeroDivideError once Ec, the bounds, IterCount and the
// first EF are stored. Below 0 K it ends after one iteration with NaN values.
void SolveNeutrality(StateRecord &state);

} // namespace tessmar
