// Reading the parameter set from the window's fields at the start of a sweep.
#pragma once

#include "Platform.h"
#include "StateRecord.h"

namespace tessmar {

// The six temperature steps of the step list, in list order.
inline constexpr const char *kStepTexts[6] = {"0.05", "0.1", "0.5", "1", "5", "10"};

// Largest number of points a sweep may compute.
inline constexpr long double kMaxSweepPoints = 1000000.0L;

void SetMaterialConstants(StateRecord &state);
void SetPhysicalConstants(StateRecord &state);

// StepIndex follows the list's index when it names one of the six steps.
void UpdateStepIndex(StateRecord &state, int comboIndex);

// Sets the constants, converts Edit1..Edit10 and the step list into the
// parameter fields and checks the temperatures. Returns false after showing
// the message of a rejected check. A text that is not a number raises
// ConvertError; a value too large for a double raises OverflowError.
bool ReadParameters(StateRecord &state, Platform &platform);

} // namespace tessmar
