#include "ChartTools.h"

#include "ChartHover.h"
#include "ChartPanel.h"
#include "ChartZoom.h"

namespace tessmar::ui {

void AddPointerTools(ChartPanel &panel, const StateRecord &state, Series series) {
    // The filter fitted last sees each event first: the readout hides at a
    // press and passes the drag on to the zoom.
    new ChartZoom(&panel);
    new ChartHover(&panel, state, series);
}

} // namespace tessmar::ui
