// Reading a parameter set from the texts of the window's fields.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ParameterSet.h"

namespace tessmar {

// The parameter fields in the order they are read: the edit boxes Ed1 to
// TempEnd are numbered 1 to 10 in the window; the readout temperature is 11.
enum EditBox : int {
    kEditEd1 = 1,
    kEditEd2,
    kEditEa1,
    kEditEa2,
    kEditNd1,
    kEditNd2,
    kEditNa1,
    kEditNa2,
    kEditTempStart,
    kEditTempEnd,
    kEditReadoutTemp,
};
inline constexpr int kParameterEditCount = 10;

// The texts of the eleven edit boxes when the window opens: one 39 meV
// donor level at 1E16 cm^-3, 10 K to 700 K, readout from 10 K.
inline constexpr const char *kStartupTexts[kEditReadoutTemp] = {"39", "0", "0",  "0",   "1E16", "0",
                                                                "0",  "0", "10", "700", "10"};

// The step chosen when the window opens: 0.1 K.
inline constexpr int kStartupStepIndex = 1;

// The six temperature steps of the step list, in list order.
inline constexpr int kStepCount = 6;
inline constexpr const char *kStepTexts[kStepCount] = {"0.05", "0.1", "0.5", "1", "5", "10"};

// Largest number of points a sweep may compute.
inline constexpr long double kMaxSweepPoints = 1000000.0L;

struct ParameterTexts {
    std::array<std::string, kParameterEditCount> edits; // EditBox 1..10 at index 0..9
    std::string stepText;                               // "" when no step is chosen
    int stepIndex = -1;                                 // -1 when no step is chosen
    // A value given as a number, read instead of its box's text: a script's
    // or a fit's exact value, with no 15-digit text in between.
    std::array<std::optional<double>, kParameterEditCount> exact;

    const std::string &operator[](EditBox box) const { return edits[box - 1]; }
};

// Outcome of the checks on the temperatures.
enum class ParameterCheck {
    Accepted,
    StartAboveEnd,   // TempEnd - TempStart is not >= 0
    BelowZeroKelvin, // TempEnd - TempStart > TempEnd
    TooManyPoints,   // more than kMaxSweepPoints, or a step that cannot move
};

void SetMaterialConstants(ParameterSet &parameters);
void SetPhysicalConstants(ParameterSet &parameters);

// StepIndex follows the list's index when it names one of the six steps.
void UpdateStepIndex(ParameterSet &parameters, int comboIndex);

// Sets the material constants, converts the texts field by field into the
// entered and SI fields, the step and the step index, and checks the
// temperatures; sets the physical constants only when accepted. A text that
// is not a number raises ConvertError with the fields read before it set and
// the later ones untouched; a value too large for a double raises
// OverflowError.
ParameterCheck ReadParameterTexts(const ParameterTexts &texts, ParameterSet &parameters);

} // namespace tessmar
