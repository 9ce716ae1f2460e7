#include "PointerReadout.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsObject>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>
#include <algorithm>

#include "ChartPanel.h"
#include "ErrorBox.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {

// The text sits this far right of and below the pointer, or on the other
// side where it would leave the chart.
constexpr double kTextOffset = 14;
constexpr double kTextPadding = 4;
// Above the series, the axes and the legend.
constexpr double kOnTop = 1000;

// An empty item that holds the marker and the text box, so that one guarded
// pointer tells whether the scene has deleted them.
class Layer : public QGraphicsObject {
  public:
    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

} // namespace

PointerReadout::PointerReadout(ChartPanel *panel, QObject *parent)
    : QObject(parent), panel_(panel) {
    auto *layer = new Layer;
    layer->setZValue(kOnTop);
    marker_ = new QGraphicsEllipseItem(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                       2 * kMarkerRadius, layer);
    marker_->setPen(QPen(Qt::black, 1));
    marker_->setBrush(Qt::NoBrush);
    box_ = new QGraphicsRectItem(layer);
    box_->setPen(QPen(Qt::darkGray, 1));
    box_->setBrush(QColor(255, 255, 255, 230));
    label_ = new QGraphicsSimpleTextItem(box_);
    label_->setFont(ChartFont());
    label_->setBrush(Qt::black);
    label_->setPos(kTextPadding, kTextPadding);
    marker_->hide();
    box_->hide();
    panel->scene()->addItem(layer);
    layer_ = layer;

    panel->viewport()->setMouseTracking(true);
    panel->viewport()->installEventFilter(this);
    // A marker left from before would point at a place the data or the
    // axes no longer have, and a picture shows the curves, not the pointer.
    connect(panel, &ChartPanel::viewChanged, this, [this] { Hide(); });
    connect(panel, &ChartPanel::pictureAboutToBeTaken, this, [this] { Hide(); });
}

PointerReadout::~PointerReadout() {
    if (layer_) delete layer_.data();
}

QString PointerReadout::text() const {
    return layer_ && box_->isVisible() ? label_->text() : QString();
}

void PointerReadout::Hide() {
    if (!layer_) return;
    marker_->hide();
    box_->hide();
}

void PointerReadout::Show(QPointF mark, const QString &text, QPointF pointer) {
    const QTransform toScene = panel_->viewportTransform().inverted();
    marker_->setPos(toScene.map(mark));
    marker_->show();
    label_->setText(text);
    PlaceText(pointer);
    box_->show();
}

bool PointerReadout::eventFilter(QObject *, QEvent *event) {
    if (!panel_ || !layer_) return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (move->buttons() != Qt::NoButton) {
            // Dragging belongs to the zoom.
            Hide();
            return false;
        }
        // An event filter must not let an exception through to the event loop.
        if (CatchError([&] { ShowNearest(move->position()); })) Hide();
        // Nothing in the chart's scene reacts to the pointer, and its search
        // for items under it would test the whole outline of the curve on
        // every move.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Leave:
        Hide();
        return false;
    default:
        return false;
    }
}

void PointerReadout::PlaceText(QPointF pointer) {
    const QRectF text = label_->boundingRect();
    const QSizeF size(text.width() + 2 * kTextPadding, text.height() + 2 * kTextPadding);
    box_->setRect(QRectF(QPointF(0, 0), size));
    const QRectF view = panel_->viewport()->rect();
    QPointF at = pointer + QPointF(kTextOffset, kTextOffset);
    if (at.x() + size.width() > view.right()) at.setX(pointer.x() - kTextOffset - size.width());
    if (at.y() + size.height() > view.bottom()) at.setY(pointer.y() - kTextOffset - size.height());
    at.setX(std::max(at.x(), view.left()));
    at.setY(std::max(at.y(), view.top()));
    box_->setPos(panel_->viewportTransform().inverted().map(at));
}

} // namespace tessmar::ui
