// Measured carrier densities (a temperature-dependent Hall measurement) as
// the window shows them: markers on the chart of the density measured, the
// electron density on "nT", the hole density on "pT", at X = 1000/T; the
// Hall mobility on "移動度" and the resistivity on "抵抗率".
//
// The Hall coefficient is not drawn as such: a researcher reads R_H(T) as
// the Hall density n_H = 1 / (q |R_H|) (cm^-3, q = kCodataElectronVolt C)
// beside the model's carrier density, on "nT" where R_H < 0 (electrons
// carry the Hall voltage) and on "pT" where R_H > 0, and with rho as the
// Hall mobility mu_H = |R_H| / rho (cm^2/V s). A file that holds the
// density or mu_H itself draws those as measured, not the derived ones.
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
// without a density column, the Hall density from R_H where the file has
// it (on the chart of the sign of R_H: HallDensityChart); none otherwise.
QList<QPointF> MeasuredPoints(const MeasuredData &measured);

// The chart of a file's density markers: that of its carriers, or for a
// file of R_H without a density that of the sign of its first R_H.
std::size_t DensityChartOf(const MeasuredData &measured);

// Markers named for the legend, X = 1000/T ascending.
struct MeasuredCurve {
    QString name;
    QList<QPointF> points;
};

// The Hall mobility: the column mu_cm2_per_Vs, or |R_H| / rho from the
// columns RH_cm3_per_C and rho_ohm_cm; none without either.
MeasuredCurve MeasuredHallMobility(const MeasuredData &measured);
// The column rho_ohm_cm; none without it.
MeasuredCurve MeasuredResistivity(const MeasuredData &measured);

} // namespace tessmar::ui
