// One chart of the main window: a title, a bottom axis 1000/T, a left axis
// (linear or logarithmic) and one red line series.
//
// Points arrive one at a time from a handler but reach the line series only
// in Flush(): a QLineSeries re-processes all of its points on every append,
// which for a sweep of some 14,000 points costs minutes, while replacing the
// whole list once costs a fraction of a second. The handlers flush when they
// end, which is when the chart would be redrawn anyway.
#pragma once

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>

#include "AxisScale.h"

QT_BEGIN_NAMESPACE
class QAbstractAxis;
class QLineSeries;
class QLogValueAxis;
class QValueAxis;
QT_END_NAMESPACE

namespace tessmar::ui {

struct ChartSettings {
    QString title;
    QString leftAxisTitle;
    bool logarithmic;
};

// A curve drawn for comparison beside the chart's own series.
struct ReferenceCurve {
    QString name; // shown in the legend
    QColor color;
    QList<QPointF> points; // X ascending
};

class ChartPanel : public QChartView {
    Q_OBJECT

  public:
    ChartPanel(const ChartSettings &settings, QWidget *parent);

    void AddPoint(double x, double y);
    void Clear();
    // Hands the series the points it can draw and scales the axes to them.
    void Flush();

    // Every point given since the last Clear, X ascending, drawable or not.
    const QList<QPointF> &heldPoints() const { return held_; }
    // The points the line draws, as of the last Flush.
    const QList<QPointF> &drawnPoints() const { return drawn_; }
    QLineSeries *series() const { return series_; }
    QValueAxis *bottomAxis() const { return bottomAxis_; }
    QAbstractAxis *leftAxis() const;

    // Replaces the reference curves. A legend names them while there are
    // any; the chart's own series has no entry in it. The axes return to
    // their automatic ranges, which take the curves in.
    void SetReferenceCurves(const QList<ReferenceCurve> &curves);
    const QList<QLineSeries *> &referenceSeries() const { return references_; }

    // The ranges the axes show.
    tessmar::AxisScale horizontalScale() const;
    tessmar::AxisScale verticalScale() const;
    void ShowRanges(const tessmar::AxisScale &horizontal, const tessmar::AxisScale &vertical);
    // Back to the ranges that the data give.
    void ShowAutomaticRanges();

    // The plot area in the coordinates of the view's viewport.
    QRectF plotRect() const;

  signals:
    // The axes show other ranges, or the data changed.
    void viewChanged();

  private:
    void ScaleAxes(const QList<QPointF> &drawn);
    // The scale of an empty chart, the same at start and after Clear.
    void ScaleAxesToNothing();

    bool logarithmic_;
    QLineSeries *series_;
    QValueAxis *bottomAxis_;
    QValueAxis *linearLeftAxis_ = nullptr;
    QLogValueAxis *logLeftAxis_ = nullptr;
    QList<QPointF> held_;
    QList<QPointF> drawn_;
    QList<QLineSeries *> references_;
    bool dirty_ = false;
};

} // namespace tessmar::ui
