// What a readout that follows the pointer over a chart has in common: a
// marker on the point it reads and a text box beside the pointer, both in
// the chart's scene; hidden while a mouse button is held (a band dragged for
// a zoom, the view being moved), when the pointer leaves, when the view or
// the data change and before a picture is taken. The readouts differ only
// in which point they find and what they say of it (ShowNearest).
#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QGraphicsEllipseItem;
class QGraphicsObject;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;

class PointerReadout : public QObject {
    Q_OBJECT

  public:
    ~PointerReadout() override;

    // The readout as shown, empty when none is.
    QString text() const;
    virtual void Hide();

  protected:
    static constexpr double kMarkerRadius = 4;
    // A point on the edge of the plot area can be reached from this far
    // outside it (pixels).
    static constexpr double kReach = 2 * kMarkerRadius;

    // Watches the chart's viewport. The chart may go first: the readout then
    // shows nothing and does nothing.
    PointerReadout(ChartPanel *panel, QObject *parent);

    // Marks the point at `mark` and shows `text` beside `pointer`, both in
    // viewport coordinates.
    void Show(QPointF mark, const QString &text, QPointF pointer);
    // The text box shown moved beside `pointer`, the readout unchanged.
    void MoveText(QPointF pointer) { PlaceText(pointer); }
    // The marker and the box are still in the chart's scene.
    bool alive() const { return !layer_.isNull(); }
    // Finds the point nearest to the pointer and shows it, or hides.
    virtual void ShowNearest(QPointF pointer) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

    QPointer<ChartPanel> panel_;

  private:
    void PlaceText(QPointF pointer);

    // The marker and the text box, in the chart's scene, which deletes them
    // with itself: the pointer tells whether they are still there.
    QPointer<QGraphicsObject> layer_;
    QGraphicsEllipseItem *marker_ = nullptr;
    QGraphicsRectItem *box_ = nullptr;
    QGraphicsSimpleTextItem *label_ = nullptr;
};

} // namespace tessmar::ui
