#include "ChartHover.h"

#include <QBrush>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPen>

#include "ChartPanel.h"
#include "ErrorBox.h"
#include "PlotPoints.h"
#include "PointReadout.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {

constexpr double kMarkerRadius = 4;
constexpr double kReach = 2 * kMarkerRadius;
// The text sits this far right of and below the pointer, or on the other
// side where it would leave the chart.
constexpr double kTextOffset = 14;
constexpr double kTextPadding = 4;
// Above the series, the axes and the legend.
constexpr double kOnTop = 1000;

} // namespace

ChartHover::ChartHover(ChartPanel *panel, const StateRecord &state, Series series)
    : QObject(panel), panel_(panel), state_(state), series_(series),
      marker_(new QGraphicsEllipseItem(-kMarkerRadius, -kMarkerRadius, 2 * kMarkerRadius,
                                       2 * kMarkerRadius)),
      box_(new QGraphicsRectItem), label_(new QGraphicsSimpleTextItem(box_)) {
    marker_->setPen(QPen(Qt::black, 1));
    marker_->setBrush(Qt::NoBrush);
    box_->setPen(QPen(Qt::darkGray, 1));
    box_->setBrush(QColor(255, 255, 255, 230));
    label_->setFont(ChartFont());
    label_->setBrush(Qt::black);
    label_->setPos(kTextPadding, kTextPadding);
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *>{marker_, box_}) {
        item->setZValue(kOnTop);
        item->hide();
        panel->scene()->addItem(item);
    }
    panel->viewport()->setMouseTracking(true);
    panel->viewport()->installEventFilter(this);
    // A marker left from before would point at a place the data or the
    // axes no longer have.
    connect(panel, &ChartPanel::viewChanged, this, &ChartHover::Hide);
}

QString ChartHover::text() const {
    return box_->isVisible() ? label_->text() : QString();
}

void ChartHover::Hide() {
    marker_->hide();
    box_->hide();
    marked_.reset();
}

bool ChartHover::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::MouseMove) {
        const QPointF pointer = static_cast<QMouseEvent *>(event)->position();
        // An event filter must not let an exception through to the event loop.
        if (CatchError([&] { ShowNearest(pointer); })) Hide();
        // Nothing in the chart's scene reacts to the pointer, and its search
        // for items under it would test the whole outline of the curve on
        // every move.
        return true;
    }
    if (event->type() == QEvent::Leave) {
        Hide();
    }
    return false;
}

void ChartHover::ShowNearest(QPointF pointer) {
    const QRectF plot = panel_->plotRect();
    const QList<QPointF> &points = panel_->drawnPoints();
    const auto x = panel_->horizontalScale();
    const auto y = panel_->verticalScale();
    // A point on the edge of the plot area can be reached from just outside it.
    const QRectF reach = plot.adjusted(-kReach, -kReach, kReach, kReach);
    const auto nearest =
        reach.contains(pointer) ? NearestPoint(points, x, y, plot, pointer) : std::nullopt;
    const auto row = nearest
                         ? RowDrawnAt(state_, series_, points[*nearest].x(), points[*nearest].y())
                         : std::nullopt;
    if (!row) {
        Hide();
        return;
    }
    marked_ = points[*nearest];
    const QTransform toScene = panel_->viewportTransform().inverted();
    marker_->setPos(toScene.map(PlotPosition(*marked_, x, y, plot)));
    marker_->show();
    label_->setText(QString::fromStdString(FormatPointReadout(state_, *row)));
    PlaceText(pointer);
    box_->show();
}

void ChartHover::PlaceText(QPointF pointer) {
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
