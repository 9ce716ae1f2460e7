// The fonts of the windows and of the charts' labels.
#pragma once

#include <QFont>

namespace tessmar::ui {

// The main window, its controls and the two small windows.
QFont WindowFont();
// Axis labels and axis titles of the charts.
QFont ChartFont();

// Where the Japanese fonts that the windows name are missing, Qt is to use
// the IPA P fonts, so that Japanese text never shows as empty boxes.
void InstallFontSubstitutes();

} // namespace tessmar::ui
