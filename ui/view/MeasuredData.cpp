#include "MeasuredData.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "InverseTemperature.h"

namespace tessmar::ui {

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
    // Sorted once rather than inserted one by one: a file of tens of
    // thousands of points in ascending T would move the whole list at
    // every insert. The order is that of InsertByX: equal X keep theirs.
    QList<QPointF> points;
    // Data of mobility, resistivity or R_H alone have no density to draw.
    if (!measured.data.hasDensity) return points;
    points.reserve(static_cast<qsizetype>(measured.data.points.size()));
    for (const physics::HallPoint &point : measured.data.points) {
        const QPointF p(InverseTemperature(static_cast<double>(point.temperatureK)),
                        static_cast<double>(point.densityCm3));
        if (std::isfinite(p.x())) points << p;
    }
    std::stable_sort(points.begin(), points.end(),
                     [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return points;
}

} // namespace tessmar::ui
