#include "MeasuredData.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "InverseTemperature.h"
#include "Material.h"
#include "TransportTexts.h"

namespace tessmar::ui {

namespace {

using physics::HallColumn;

long double Column(const physics::HallPoint &point, HallColumn column) {
    return point.values[static_cast<std::size_t>(column)];
}

bool Has(const MeasuredData &measured, HallColumn column) {
    return measured.data.has[static_cast<std::size_t>(column)];
}

// (1000/T, value(point)) of every point whose value is drawable on a
// logarithmic axis, X ascending. Sorted once rather than inserted one by
// one: a file of tens of thousands of points in ascending T would move the
// whole list at every insert. Equal X keep their order, as InsertByX does.
template <typename Value> QList<QPointF> Markers(const MeasuredData &measured, Value value) {
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(measured.data.points.size()));
    for (const physics::HallPoint &point : measured.data.points) {
        const QPointF p(InverseTemperature(static_cast<double>(point.temperatureK)),
                        static_cast<double>(value(point)));
        if (std::isfinite(p.x()) && std::isfinite(p.y()) && p.y() > 0) points << p;
    }
    std::stable_sort(points.begin(), points.end(),
                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return points;
}

QString Named(const char *text, const MeasuredData &measured) {
    return texts::Text(text).arg(measured.name);
}

} // namespace

MeasuredData ReadMeasuredData(const std::string &path) {
    MeasuredData measured;
    measured.data = physics::ReadHallDataFile(path);
    measured.carriers = measured.data.carriers.value_or(physics::Carriers::Electrons);
    measured.name = QFileInfo(QFile::decodeName(path.c_str())).fileName();
    return measured;
}

QColor MeasuredColour(std::size_t index) {
    static const QColor kColours[] = {
        QColor(0, 0, 0),     QColor(0, 90, 200),  QColor(0, 140, 60),  QColor(230, 120, 0),
        QColor(140, 0, 170), QColor(0, 150, 160), QColor(120, 70, 20), QColor(110, 110, 110),
    };
    return kColours[index % std::size(kColours)];
}

std::size_t ChartIndexOf(physics::Carriers carriers) {
    return carriers == physics::Carriers::Holes ? 2 : 1;
}

QList<QPointF> MeasuredPoints(const MeasuredData &measured) {
    if (measured.data.hasDensity)
        return Markers(measured, [](const physics::HallPoint &p) { return p.densityCm3; });
    // Data of mobility or rho alone have no density to draw.
    if (!Has(measured, HallColumn::HallCoefficient)) return {};
    return Markers(measured, [](const physics::HallPoint &p) {
        return 1 /
               (physics::kCodataElectronVolt * std::fabs(Column(p, HallColumn::HallCoefficient)));
    });
}

std::size_t DensityChartOf(const MeasuredData &measured) {
    if (measured.data.hasDensity || !Has(measured, HallColumn::HallCoefficient) ||
        measured.data.points.empty())
        return ChartIndexOf(measured.carriers);
    const bool holes = Column(measured.data.points.front(), HallColumn::HallCoefficient) > 0;
    return ChartIndexOf(holes ? physics::Carriers::Holes : physics::Carriers::Electrons);
}

MeasuredCurve MeasuredHallMobility(const MeasuredData &measured) {
    if (Has(measured, HallColumn::HallMobility))
        return {Named(texts::kMeasuredHallMobility, measured),
                Markers(measured, [](const physics::HallPoint &p) {
                    return Column(p, HallColumn::HallMobility);
                })};
    if (Has(measured, HallColumn::HallCoefficient) && Has(measured, HallColumn::Resistivity))
        return {Named(texts::kMeasuredHallMobilityDerived, measured),
                Markers(measured, [](const physics::HallPoint &p) {
                    return std::fabs(Column(p, HallColumn::HallCoefficient)) /
                           Column(p, HallColumn::Resistivity);
                })};
    return {};
}

MeasuredCurve MeasuredResistivity(const MeasuredData &measured) {
    if (!Has(measured, HallColumn::Resistivity)) return {};
    return {Named(texts::kMeasuredResistivity, measured),
            Markers(measured, [](const physics::HallPoint &p) {
                return Column(p, HallColumn::Resistivity);
            })};
}

} // namespace tessmar::ui
