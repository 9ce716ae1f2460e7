// What the pointer does on a chart: the zoom and pan (ChartZoom) and the
// hover readout (ChartHover), fitted in the order that lets the readout
// step aside while a button is held.
#pragma once

#include "ResultSeries.h"
#include "StateRecord.h"

namespace tessmar::ui {

class ChartPanel;

// Both tools belong to the chart and go with it.
void AddPointerTools(ChartPanel &panel, const StateRecord &state, Series series);

} // namespace tessmar::ui
