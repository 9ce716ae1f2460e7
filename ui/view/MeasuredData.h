// Measured carrier densities (a temperature-dependent Hall measurement) as
// the window shows them: markers on the chart of the density measured, the
// electron density on "nT", the hole density on "pT", at X = 1000/T.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <string>

#include "HallData.h"

namespace tessmar::ui {

struct MeasuredData {
    QString name; // the file's name, for the charts' legends
    physics::HallData data;
    // The data's header names it; columns without a header are taken as
    // electron densities, as the fit takes them.
    physics::Carriers carriers = physics::Carriers::Electrons;
};

// Reads a data file; throws HallDataError naming the line at fault.
MeasuredData ReadMeasuredData(const std::string &path);

// The chart the points belong on: 1 for electrons, 2 for holes (the order
// EF, n, p of the main window's charts).
std::size_t ChartIndexOf(physics::Carriers carriers);

// The colour of the markers of the index-th file loaded: black first, then
// colours apart from the red of the results and from each other, taken
// again from the start after the last.
QColor MeasuredColour(std::size_t index);

// The points as measured, X = 1000/T ascending, Y the density in cm^-3;
// none when the data hold no density column (mobility, rho or R_H alone).
QList<QPointF> MeasuredPoints(const MeasuredData &measured);

} // namespace tessmar::ui
