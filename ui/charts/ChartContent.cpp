#include "ChartContent.h"

#include "PlotPoints.h"

namespace tessmar::ui {

ChartContent::ChartContent(const ChartSettings &settings, QObject *parent)
    : QObject(parent), settings_(settings) {}

void ChartContent::AddPoint(double x, double y) {
    InsertByX(points_, QPointF(x, y));
    dirty_ = true;
}

void ChartContent::Clear() {
    points_.clear();
    points_.squeeze();
    dirty_ = true;
}

void ChartContent::Publish() {
    if (!dirty_) return;
    dirty_ = false;
    emit pointsChanged();
}

void ChartContent::SetArriving(bool arriving) {
    if (arriving_ == arriving) return;
    arriving_ = arriving;
    if (!arriving_) emit arrivalEnded();
}

void ChartContent::SetReferenceCurves(const QList<ReferenceCurve> &curves) {
    references_ = curves;
    emit referencesChanged();
}

} // namespace tessmar::ui
