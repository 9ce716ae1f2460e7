// Zooming and panning a chart with the mouse: a band dragged with the left
// button becomes the new view, the wheel zooms in and out around the
// pointer, dragging with the middle button moves the view, and a
// double-click goes back to the ranges the data give (with Ctrl held, it
// asks for the chart in a window of its own). A logarithmic axis zooms and
// moves by decades, so it stays logarithmic. Ticks fall on round values in
// a view chosen so.
#pragma once

#include <QObject>
#include <QPointF>

QT_BEGIN_NAMESPACE
class QMouseEvent;
class QRubberBand;
class QWheelEvent;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;

class ChartZoom : public QObject {
    Q_OBJECT

  public:
    // Watches the chart's viewport; owned by the chart.
    explicit ChartZoom(ChartPanel *panel);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    bool Press(const QMouseEvent &event);
    bool Move(const QMouseEvent &event);
    bool Release(const QMouseEvent &event);
    bool Wheel(const QWheelEvent &event);
    void ZoomToBand();

    ChartPanel *panel_;
    QRubberBand *band_;
    QPointF bandOrigin_;
    bool banding_ = false;
    bool panning_ = false;
    QPointF panFrom_;
};

} // namespace tessmar::ui
