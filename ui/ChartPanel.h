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
#include <QList>
#include <QPointF>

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
    QLineSeries *series() const { return series_; }
    QValueAxis *bottomAxis() const { return bottomAxis_; }
    QAbstractAxis *leftAxis() const;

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
    bool dirty_ = false;
};

} // namespace tessmar::ui
