#include "ChartPanel.h"

#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QValueAxis>

#include "PlotPoints.h"
#include "UiFonts.h"

namespace tessmar::ui {

namespace {

// Scientific labels with a signed exponent: 1E+16, 1E-02. The log axis only
// labels powers of its base, so no digits after the point are needed.
constexpr const char *kLogLabelFormat = "%.0E";
constexpr double kEdgeSlack = 1e-9;

void StyleAxis(QAbstractAxis *axis, const QString &title) {
    axis->setTitleText(title);
    axis->setTitleFont(ChartFont());
    axis->setLabelsFont(ChartFont());
    axis->setTitleBrush(Qt::black);
    axis->setLabelsBrush(Qt::black);
}

} // namespace

ChartPanel::ChartPanel(const ChartSettings &settings, QWidget *parent)
    : QChartView(parent), logarithmic_(settings.logarithmic), series_(new QLineSeries),
      bottomAxis_(new QValueAxis) {
    auto *chart = new QChart;
    chart->setTitle(settings.title);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundVisible(false);

    QPen pen(Qt::red);
    pen.setWidth(1);
    series_->setPen(pen);
    series_->setPointsVisible(false);
    chart->addSeries(series_);

    StyleAxis(bottomAxis_, QStringLiteral("1000/T[1/K]"));
    chart->addAxis(bottomAxis_, Qt::AlignBottom);
    series_->attachAxis(bottomAxis_);

    QAbstractAxis *left;
    if (logarithmic_) {
        logLeftAxis_ = new QLogValueAxis;
        logLeftAxis_->setBase(10);
        logLeftAxis_->setLabelFormat(QString::fromLatin1(kLogLabelFormat));
        logLeftAxis_->setMinorTickCount(0);
        left = logLeftAxis_;
    } else {
        linearLeftAxis_ = new QValueAxis;
        left = linearLeftAxis_;
    }
    StyleAxis(left, settings.leftAxisTitle);
    chart->addAxis(left, Qt::AlignLeft);
    series_->attachAxis(left);

    ScaleAxesToNothing();
    setChart(chart);
    setRenderHint(QPainter::Antialiasing, false);
    setFocusPolicy(Qt::NoFocus);
}

QAbstractAxis *ChartPanel::leftAxis() const {
    if (logLeftAxis_) return logLeftAxis_;
    return linearLeftAxis_;
}

void ChartPanel::AddPoint(double x, double y) {
    InsertByX(held_, QPointF(x, y));
    dirty_ = true;
}

void ChartPanel::Clear() {
    held_.clear();
    dirty_ = true;
}

void ChartPanel::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    drawn_ = DrawablePoints(held_, logarithmic_);
    series_->replace(drawn_);
    ShowAutomaticRanges();
}

void ChartPanel::SetReferenceCurves(const QList<ReferenceCurve> &curves) {
    for (QLineSeries *old : references_) {
        chart()->removeSeries(old);
        delete old;
    }
    references_.clear();
    for (const ReferenceCurve &curve : curves) {
        auto *line = new QLineSeries;
        line->setName(curve.name);
        line->setPen(QPen(curve.color, 1));
        line->setPointsVisible(false);
        line->replace(DrawablePoints(curve.points, logarithmic_));
        chart()->addSeries(line);
        line->attachAxis(bottomAxis_);
        line->attachAxis(leftAxis());
        references_.append(line);
    }
    QLegend *legend = chart()->legend();
    legend->setFont(ChartFont());
    legend->setAlignment(Qt::AlignBottom);
    for (QLegendMarker *marker : legend->markers(series_))
        marker->setVisible(false);
    legend->setVisible(!references_.isEmpty());
    ShowAutomaticRanges();
}

void ChartPanel::ShowAutomaticRanges() {
    QList<QPointF> all = drawn_;
    for (const QLineSeries *line : references_)
        all.append(line->points());
    ScaleAxes(all);
}

tessmar::AxisScale ChartPanel::horizontalScale() const {
    return {bottomAxis_->min(), bottomAxis_->max(), false};
}

tessmar::AxisScale ChartPanel::verticalScale() const {
    if (logLeftAxis_) return {logLeftAxis_->min(), logLeftAxis_->max(), true};
    return {linearLeftAxis_->min(), linearLeftAxis_->max(), false};
}

void ChartPanel::ShowRanges(const tessmar::AxisScale &horizontal,
                            const tessmar::AxisScale &vertical) {
    bottomAxis_->setRange(horizontal.min, horizontal.max);
    if (logLeftAxis_) {
        logLeftAxis_->setBase(LogLabelBase(vertical.min, vertical.max));
        logLeftAxis_->setRange(vertical.min, vertical.max);
    } else {
        linearLeftAxis_->setRange(vertical.min, vertical.max);
    }
    emit viewChanged();
}

QRectF ChartPanel::plotRect() const {
    const QRectF inScene = chart()->mapToScene(chart()->plotArea()).boundingRect();
    return viewportTransform().mapRect(inScene);
}

void ChartPanel::ScaleAxes(const QList<QPointF> &drawn) {
    const auto x = XRange(drawn);
    const auto y = YRange(drawn);
    if (!x || !y) {
        ScaleAxesToNothing();
        return;
    }

    const AxisRange bottom = LinearAxisRange(*x);
    bottomAxis_->setRange(bottom.min, bottom.max);
    bottomAxis_->applyNiceNumbers();

    if (logLeftAxis_) {
        const LogAxisRange left = LogAxisRangeFor(*y);
        logLeftAxis_->setBase(left.base);
        // A hair wider, so that rounding in the axis' logarithms cannot
        // drop the ticks at the two ends.
        logLeftAxis_->setRange(left.min * (1 - kEdgeSlack), left.max * (1 + kEdgeSlack));
    } else {
        const AxisRange left = LinearAxisRange(*y);
        linearLeftAxis_->setRange(left.min, left.max);
        linearLeftAxis_->applyNiceNumbers();
    }
    emit viewChanged();
}

void ChartPanel::ScaleAxesToNothing() {
    bottomAxis_->setRange(0, 1);
    if (logLeftAxis_) {
        logLeftAxis_->setBase(10);
        logLeftAxis_->setRange(1, 10);
    } else {
        linearLeftAxis_->setRange(0, 1);
    }
    emit viewChanged();
}

} // namespace tessmar::ui
