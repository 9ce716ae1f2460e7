#include "GuideLayer.h"

#include <QChart>
#include <QGraphicsObject>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPainterPath>
#include <QPen>
#include <QScatterSeries>
#include <cmath>
#include <optional>

#include "ChartPanel.h"
#include "GuideLabels.h"
#include "PlotPoints.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {

// Below the hover readout (1000) and above the series, so the marks stay
// readable; the bands are light enough to let the curve show through.
constexpr double kGuideZ = 900;
constexpr double kLabelGap = 2;
// How far a name stands off the line or point it names: beyond the
// clearance every name keeps from every line (GuideLabels.h), its own too.
constexpr double kLabelOffset = kLabelGap + kLabelClearance;
// How many rows a name may move up or down from where it is wanted.
constexpr int kStackRows = 12;

// An item that clips its children to its rectangle: the plot area.
class Clip : public QGraphicsObject {
  public:
    QRectF rect;
    void SetRect(const QRectF &r) {
        prepareGeometryChange();
        rect = r;
    }
    QRectF boundingRect() const override { return rect; }
    QPainterPath shape() const override {
        QPainterPath path;
        path.addRect(rect);
        return path;
    }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}
};

bool Visible(QPointF p, const tessmar::AxisScale &y) {
    return std::isfinite(p.x()) && Drawable(p, y.logarithmic);
}

QGraphicsSimpleTextItem *AddText(QGraphicsItem *parent, const QString &text, QColor color) {
    auto *item = new QGraphicsSimpleTextItem(text, parent);
    item->setFont(ChartFont());
    item->setBrush(color.darker(130));
    return item;
}

// The size a name takes as AddText draws it.
QSizeF TextSize(const QString &text) {
    QGraphicsSimpleTextItem item(text);
    item.setFont(ChartFont());
    return item.boundingRect().size();
}

} // namespace

GuideLayer::GuideLayer(ChartPanel *panel) : QObject(panel), panel_(panel) {
    auto *root = new Clip;
    root->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    root->setZValue(kGuideZ);
    panel->scene()->addItem(root);
    root_ = root;
    connect(panel, &ChartPanel::viewChanged, this, &GuideLayer::Redraw);
    connect(panel->chart(), &QChart::plotAreaChanged, this, &GuideLayer::Redraw);
}

GuideLayer::~GuideLayer() {
    if (root_) delete root_.data();
}

QRectF GuideLayer::frame() const {
    return root_ ? static_cast<const Clip *>(root_.data())->rect : QRectF();
}

void GuideLayer::Set(QList<GuideCurve> curves, QList<GuideMark> marks, QList<GuideBand> bands) {
    curves_ = std::move(curves);
    marks_ = std::move(marks);
    bands_ = std::move(bands);
    Redraw();
    emit changed();
}

void GuideLayer::SetShown(bool shown) {
    shown_ = shown;
    Redraw();
    emit changed();
}

void GuideLayer::Follow(const GuideLayer &source) {
    const auto copy = [this, &source] {
        curves_ = source.curves_;
        marks_ = source.marks_;
        bands_ = source.bands_;
        SetShown(source.shown_);
    };
    connect(&source, &GuideLayer::changed, this, copy);
    copy();
}

QStringList GuideLayer::labels() const {
    QStringList out;
    if (!shown_) return out;
    for (const GuideCurve &c : curves_)
        out << c.label;
    for (const GuideMark &m : marks_)
        out << m.label;
    for (const GuideBand &b : bands_)
        out << b.label;
    return out;
}

// The lines a name must keep off, in scene coordinates: the chart's own
// line, comparison curves and measured markers, and the guides' lines.
QList<QPolygonF> GuideLayer::Obstacles(const std::function<QPointF(QPointF)> &at,
                                       const QList<QPolygonF> &guideLines) const {
    QList<QPolygonF> lines = guideLines;
    const auto ys = panel_->verticalScale();
    const auto add = [&](const QList<QPointF> &points) {
        QPolygonF line;
        for (const QPointF &p : points)
            if (Visible(p, ys)) line << at(p);
        lines << line;
    };
    add(panel_->drawnPoints());
    for (const QLineSeries *reference : panel_->referenceSeries())
        add(reference->points());
    for (const QScatterSeries *markers : panel_->markerSeries()) {
        const double half = markers->markerSize() / 2;
        for (const QPointF &p : markers->points()) {
            if (!Visible(p, ys)) continue;
            const QRectF box(at(p) - QPointF(half, half), QSizeF(2 * half, 2 * half));
            lines << QPolygonF(box); // closed: its four sides
        }
    }
    return lines;
}

void GuideLayer::Redraw() {
    labelRects_.clear();
    dropped_.clear();
    if (!panel_ || !root_) return;
    auto *root = static_cast<Clip *>(root_.data());
    qDeleteAll(root->childItems());
    root->setVisible(shown_);
    if (!shown_) return;

    const QRectF plot = panel_->plotRect();
    const QTransform toScene = panel_->viewportTransform().inverted();
    root->SetRect(toScene.mapRect(plot));
    const auto xs = panel_->horizontalScale();
    const auto ys = panel_->verticalScale();
    const auto at = [&](QPointF value) { return toScene.map(PlotPosition(value, xs, ys, plot)); };
    const QRectF area = root->rect;

    // The names, each with the places it may take, placed together at the
    // end: the curves' first (they tell the lines apart), then the marks',
    // then the bands'.
    struct Name {
        QString text;
        QColor color;
    };
    QList<Name> names;
    QList<LabelWish> wishes;
    QList<QPolygonF> guideLines;
    const auto wish = [&](const QString &text, QColor color, QList<QPointF> candidates) {
        const QSizeF size = TextSize(text);
        names << Name{text, color};
        wishes << LabelWish{size, std::move(candidates)};
        return size;
    };

    for (const GuideBand &band : bands_) {
        const double left = at({band.fromX, ys.min}).x();
        const double right = at({band.toX, ys.min}).x();
        auto *rect = new QGraphicsRectItem(QRectF(QPointF(std::min(left, right), area.top()),
                                                  QPointF(std::max(left, right), area.bottom())),
                                           root);
        rect->setPen(Qt::NoPen);
        rect->setBrush(band.color);
        rect->setToolTip(band.label);
    }

    QList<QPointF> curveEnds;
    for (const GuideCurve &curve : curves_) {
        QPainterPath path;
        QPolygonF line;
        std::optional<QPointF> end;
        for (const qsizetype i : GuideVertexIndices(curve.points.size())) {
            const QPointF p = curve.points[i];
            if (!Visible(p, ys)) {
                guideLines << line;
                line.clear();
                continue;
            }
            const QPointF s = at(p);
            if (line.isEmpty())
                path.moveTo(s);
            else
                path.lineTo(s);
            line << s;
            // The cold end, where the levels lie apart.
            if (area.contains(s)) end = s;
        }
        guideLines << line;
        auto *item = new QGraphicsPathItem(path, root);
        item->setPen(QPen(curve.color, 1, curve.dashed ? Qt::DashLine : Qt::SolidLine));
        item->setToolTip(curve.label);
        curveEnds << end.value_or(QPointF(qQNaN(), qQNaN()));
    }
    for (qsizetype i = 0; i < curves_.size(); ++i) {
        const QPointF end = curveEnds[i];
        // Above the line's end, left of it; else stacked above or below. A
        // curve with no point in the plot has no place for a name.
        const QSizeF size = TextSize(curves_[i].label);
        wish(curves_[i].label, curves_[i].color,
             std::isfinite(end.x()) ? StackedCandidates(end - QPointF(size.width() + kLabelOffset,
                                                                      size.height() + kLabelOffset),
                                                        size, kStackRows)
                                    : QList<QPointF>());
    }

    for (const GuideMark &mark : marks_) {
        const double x = at({mark.x, ys.min}).x();
        auto *line = new QGraphicsLineItem(x, area.top(), x, area.bottom(), root);
        line->setPen(QPen(mark.color, 1, Qt::DotLine));
        line->setToolTip(mark.label);
        // Beside the line near the top, right of it or else left, in the
        // first free row. The thin dotted lines of the other marks are no
        // obstacle: marks a few kelvin apart would leave no name a place.
        const QSizeF size = TextSize(mark.label);
        QList<QPointF> candidates;
        for (int row = 0; row <= kStackRows; ++row) {
            const double y =
                area.top() + kLabelClearance + kLabelGap + row * (size.height() + kLabelClearance);
            candidates << QPointF(x + kLabelOffset, y)
                       << QPointF(x - kLabelOffset - size.width(), y);
        }
        wish(mark.label, mark.color, candidates);
    }

    for (const GuideBand &band : bands_) {
        const double left = at({band.fromX, ys.min}).x();
        const double right = at({band.toX, ys.min}).x();
        QColor color = band.color;
        color.setAlpha(255);
        const QSizeF size = TextSize(band.label);
        // In the band's middle along the bottom, a row or two higher when taken.
        const QPointF corner((left + right - size.width()) / 2,
                             area.bottom() - kLabelClearance - kLabelGap - size.height());
        QList<QPointF> candidates;
        for (int row = 0; row <= kStackRows; ++row)
            candidates << corner - QPointF(0, row * (size.height() + kLabelClearance));
        // A band narrower than its name stays unnamed (its tooltip names it).
        if (std::fabs(right - left) < size.width() + 2 * kLabelGap) candidates.clear();
        wish(band.label, color, candidates);
    }

    const QList<std::optional<QRectF>> placed =
        PlaceLabels(area, wishes, Obstacles(at, guideLines));
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (!placed[i]) {
            dropped_ << names[i].text;
            continue;
        }
        AddText(root, names[i].text, names[i].color)->setPos(placed[i]->topLeft());
        labelRects_ << *placed[i];
    }
}

} // namespace tessmar::ui
