// Marks drawn over a chart to help read it: curves (thin dashed lines with a
// name, e.g. the band edge or the intrinsic density), vertical lines at a
// temperature with a name, and lightly shaded bands of 1000/T. They live in
// the chart's scene, apart from its series, so they neither take part in
// the axes' automatic ranges nor in the hover readout; they follow every
// zoom, move and resize of the chart and are clipped to its plot area.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

#include "GuideVertices.h"

QT_BEGIN_NAMESPACE
class QGraphicsObject;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel;

struct GuideCurve {
    QString label;
    QColor color;
    QList<QPointF> points; // (1000/T, value), X ascending
    bool dashed = true;
};

struct GuideMark {
    QString label;
    double x; // 1000/T
    QColor color;
};

struct GuideBand {
    QString label;
    double fromX, toX; // 1000/T
    QColor color;      // drawn with its alpha
};

class GuideLayer : public QObject {
    Q_OBJECT

  public:
    // Owned by the chart; the chart's scene deletes the drawn items.
    explicit GuideLayer(ChartPanel *panel);
    ~GuideLayer() override;

    void Set(QList<GuideCurve> curves, QList<GuideMark> marks, QList<GuideBand> bands);
    void Clear() { Set({}, {}, {}); }
    void SetShown(bool shown);
    bool shown() const { return shown_; }
    // Draws what `source` draws, now and whenever it changes or is shown or
    // hidden (a chart in a window of its own follows the main window's).
    void Follow(const GuideLayer &source);

    // The names of the guides drawn (curves, marks, bands), in that order;
    // empty while hidden.
    QStringList labels() const;
    const QList<GuideCurve> &curves() const { return curves_; }
    const QList<GuideMark> &marks() const { return marks_; }
    const QList<GuideBand> &bands() const { return bands_; }
    // The rectangles of the names drawn, in the chart's scene, and the plot
    // area they lie in; the names that found no free place (their guides
    // keep them as tooltips).
    const QList<QRectF> &labelRects() const { return labelRects_; }
    QRectF frame() const;
    const QStringList &droppedLabels() const { return dropped_; }

  public slots:
    void Redraw();

  signals:
    // The guides or whether they are shown changed.
    void changed();

  private:
    QList<QPolygonF> Obstacles(const std::function<QPointF(QPointF)> &at,
                               const QList<QPolygonF> &guideLines) const;

    QPointer<ChartPanel> panel_;
    QPointer<QGraphicsObject> root_;
    QList<GuideCurve> curves_;
    QList<GuideMark> marks_;
    QList<GuideBand> bands_;
    bool shown_ = true;
    QList<QRectF> labelRects_;
    QStringList dropped_;
};

} // namespace tessmar::ui
