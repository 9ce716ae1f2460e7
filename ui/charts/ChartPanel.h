// One chart: a title, a bottom axis 1000/T, a left axis (linear or
// logarithmic), one red line for the held results and the comparison curves
// beside it. It is a view of a ChartContent, which it may share with other
// charts (the chart in the main window and the charts in windows of their
// own show one content).
//
// Long series are thinned for drawing to what the plot's pixel columns can
// show (Decimation.h); the full series stays in the content for the
// readout, saving and export.
#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <memory>

#include "AxisScale.h"
#include "ChartContent.h"

QT_BEGIN_NAMESPACE
class QAbstractAxis;
class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace tessmar::ui {

class ChartPanel : public QChartView {
    Q_OBJECT

  public:
    // A chart with a content of its own.
    ChartPanel(const ChartSettings &settings, QWidget *parent);
    // A view of a content that outlives it.
    ChartPanel(ChartContent &content, QWidget *parent);
    ~ChartPanel() override;

    ChartContent &content() const { return *content_; }

    // The content's operations, for a chart with a content of its own.
    void AddPoint(double x, double y) { content_->AddPoint(x, y); }
    void Clear() { content_->Clear(); }
    void Flush() { content_->Publish(); }
    void SetReferenceCurves(const QList<ReferenceCurve> &curves) {
        content_->SetReferenceCurves(curves);
    }

    // Every point given since the last Clear, X ascending, drawable or not.
    const QList<QPointF> &heldPoints() const { return content_->points(); }
    // The points the line goes through, as last drawn.
    const QList<QPointF> &drawnPoints() const { return drawn_; }
    QLineSeries *series() const { return series_; }
    QValueAxis *bottomAxis() const { return bottomAxis_; }
    QAbstractAxis *leftAxis() const;
    bool logarithmic() const { return logLeftAxis_ != nullptr; }
    // One line per comparison curve, in the content's order.
    const QList<QLineSeries *> &referenceSeries() const { return references_; }
    // One marker series per curve of measured points, in the content's order.
    const QList<QScatterSeries *> &markerSeries() const { return markers_; }

    // The ranges the axes show.
    tessmar::AxisScale horizontalScale() const;
    tessmar::AxisScale verticalScale() const;
    // A range chosen by the user: the ticks fall on round values.
    void ShowRanges(const tessmar::AxisScale &horizontal, const tessmar::AxisScale &vertical);
    // Back to the ranges that the data give.
    void ShowAutomaticRanges();

    // The plot area in the coordinates of the view's viewport.
    QRectF plotRect() const;

    // Ctrl with a double-click: the chart is wanted in a window of its own.
    void RequestOwnWindow() { emit ownWindowRequested(); }
    // Before the chart is drawn into a picture: marks that follow the
    // pointer take themselves away.
    void PrepareForPicture() { emit pictureAboutToBeTaken(); }

  signals:
    // The axes show other ranges, or the data changed.
    void viewChanged();
    void ownWindowRequested();
    void pictureAboutToBeTaken();

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void Build();
    // The points changed: the axes start afresh from the data's ranges.
    void Refill();
    void CatchUp();
    void RebuildReferences();
    // Thins every line anew for the range and the width shown.
    void RedrawLines();
    // The scale of an empty chart, the same at start and after Clear.
    void ResetAxes();

    std::unique_ptr<ChartContent> ownContent_;
    ChartContent *content_;
    QLineSeries *series_;
    QValueAxis *bottomAxis_;
    QValueAxis *linearLeftAxis_ = nullptr;
    QLogValueAxis *logLeftAxis_ = nullptr;
    QList<QPointF> drawn_;
    QList<QLineSeries *> references_;
    QList<QScatterSeries *> markers_;
    bool stale_ = false;
};

} // namespace tessmar::ui
