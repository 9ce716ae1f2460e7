#include "ChartZoom.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>
#include <cmath>

#include "ChartPanel.h"

namespace tessmar::ui {

namespace {

// A band narrower than this in either direction is taken for a click.
constexpr double kSmallestBand = 4;
// One notch of the wheel (120 eighths of a degree) shows this part of the span.
constexpr double kNotchFactor = 0.8;
constexpr double kEighthsPerNotch = 120;

// Fractions along the axes of a point of the viewport: 0 at the minimum, 1
// at the maximum, y upwards.
QPointF Fractions(const QRectF &plot, QPointF at) {
    return {(at.x() - plot.left()) / plot.width(), (plot.bottom() - at.y()) / plot.height()};
}

} // namespace

ChartZoom::ChartZoom(ChartPanel *panel)
    : QObject(panel), panel_(panel),
      band_(new QRubberBand(QRubberBand::Rectangle, panel->viewport())) {
    band_->hide();
    panel->viewport()->installEventFilter(this);
}

bool ChartZoom::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return Press(static_cast<QMouseEvent &>(*event));
    case QEvent::MouseMove:
        return Move(static_cast<QMouseEvent &>(*event));
    case QEvent::MouseButtonRelease:
        return Release(static_cast<QMouseEvent &>(*event));
    case QEvent::MouseButtonDblClick: {
        const auto *click = static_cast<QMouseEvent *>(event);
        if (click->button() != Qt::LeftButton) return false;
        banding_ = false;
        band_->hide();
        if (click->modifiers() & Qt::ControlModifier)
            panel_->RequestOwnWindow();
        else
            panel_->ShowAutomaticRanges();
        return true;
    }
    case QEvent::Wheel:
        return Wheel(static_cast<QWheelEvent &>(*event));
    default:
        return false;
    }
}

bool ChartZoom::Press(const QMouseEvent &event) {
    if (!panel_->plotRect().contains(event.position())) return false;
    if (event.button() == Qt::LeftButton) {
        banding_ = true;
        bandOrigin_ = event.position();
        band_->setGeometry(QRect(bandOrigin_.toPoint(), QSize()));
        band_->show();
        return true;
    }
    if (event.button() == Qt::MiddleButton) {
        panning_ = true;
        panFrom_ = event.position();
        panel_->viewport()->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    return false;
}

bool ChartZoom::Move(const QMouseEvent &event) {
    if (banding_) {
        const QRectF band = QRectF(bandOrigin_, event.position()).normalized();
        band_->setGeometry(band.intersected(panel_->plotRect()).toRect());
        return true;
    }
    if (panning_) {
        const QRectF plot = panel_->plotRect();
        const QPointF by = event.position() - panFrom_;
        // The view follows the pointer: dragging right shows smaller values.
        const auto horizontal = Shifted(panel_->horizontalScale(), -by.x() / plot.width());
        const auto vertical = Shifted(panel_->verticalScale(), by.y() / plot.height());
        if (horizontal && vertical) {
            panel_->ShowRanges(*horizontal, *vertical);
            panFrom_ = event.position();
        }
        return true;
    }
    return false; // a plain move belongs to the hover readout
}

bool ChartZoom::Release(const QMouseEvent &event) {
    if (banding_ && event.button() == Qt::LeftButton) {
        banding_ = false;
        ZoomToBand();
        band_->hide();
        return true;
    }
    if (panning_ && event.button() == Qt::MiddleButton) {
        panning_ = false;
        panel_->viewport()->unsetCursor();
        return true;
    }
    return false;
}

void ChartZoom::ZoomToBand() {
    const QRectF band = band_->geometry().toRectF();
    if (band.width() < kSmallestBand || band.height() < kSmallestBand) return;
    const QRectF plot = panel_->plotRect();
    const QPointF topLeft = Fractions(plot, band.topLeft());
    const QPointF bottomRight = Fractions(plot, band.bottomRight());
    const auto horizontal = Between(panel_->horizontalScale(), topLeft.x(), bottomRight.x());
    const auto vertical = Between(panel_->verticalScale(), bottomRight.y(), topLeft.y());
    if (horizontal && vertical) panel_->ShowRanges(*horizontal, *vertical);
}

bool ChartZoom::Wheel(const QWheelEvent &event) {
    const QRectF plot = panel_->plotRect();
    if (!plot.contains(event.position()) || event.angleDelta().y() == 0) return false;
    const double factor = std::pow(kNotchFactor, event.angleDelta().y() / kEighthsPerNotch);
    const QPointF anchor = Fractions(plot, event.position());
    const auto horizontal = ZoomedAround(panel_->horizontalScale(), anchor.x(), factor);
    const auto vertical = ZoomedAround(panel_->verticalScale(), anchor.y(), factor);
    if (horizontal && vertical) panel_->ShowRanges(*horizontal, *vertical);
    return true;
}

} // namespace tessmar::ui
