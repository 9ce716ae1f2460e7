// The readout that follows the pointer over a chart: the held point nearest
// to it (in pixels) is marked on the curve, and its temperature, 1000/T,
// Fermi level and carrier densities are shown beside the pointer. Nothing is
// shown when no held point lies in the plot area. The readout only reads the
// result store.
#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

#include "Platform.h"
#include "StateRecord.h"

QT_BEGIN_NAMESPACE
class QGraphicsEllipseItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;

class ChartHover : public QObject {
    Q_OBJECT

  public:
    // Watches the chart's viewport; owned by the chart. `series` names the
    // quantity the chart draws.
    ChartHover(ChartPanel *panel, const StateRecord &state, Series series);

    // The readout as shown, empty when none is.
    QString text() const;
    // The chart point (1000/T, value) under the marker, if one is shown.
    std::optional<QPointF> markedPoint() const { return marked_; }

    void Hide();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void ShowNearest(QPointF pointer);
    void PlaceText(QPointF pointer);

    ChartPanel *panel_;
    const StateRecord &state_;
    Series series_;
    QGraphicsEllipseItem *marker_;
    QGraphicsRectItem *box_;
    QGraphicsSimpleTextItem *label_;
    std::optional<QPointF> marked_;
};

} // namespace tessmar::ui
