// The text of the charts' hover readout: the temperature written with the
// decimals of the sweep's step (18.80 K, not the 18.7999999999093 K that
// the repeated subtraction of the step leaves), 1000/T to the digit the step
// resolves there (one step moves 1000/T by 1000 step / T^2: at 30.5 K and
// 0.05 K that is 0.054, so "32.787"), the Fermi level as the result file
// writes it, and both densities in one scientific form with five
// significant digits ("4.0674E+13"), however far apart they lie.
#pragma once

#include <cstddef>
#include <string>

#include "ResultSeries.h"
#include "StepTemperatureText.h"

namespace tessmar::ui {

// The temperature as the step reads (StepTemperatureText.h).
using tessmar::TemperatureText;

// 1000/T with one decimal more than the step resolves at t; the general
// form for a step index that names no step.
std::string InverseTemperatureText(double t, int stepIndex);

// A density in the readout's scientific form: "4.0674E+13".
std::string DensityText(double cm3);

// Five lines: T, 1000/T, EF, n and p of the row, each with its unit.
std::string HoverReadout(const ResultSeries &results, std::size_t row, int stepIndex);

} // namespace tessmar::ui
