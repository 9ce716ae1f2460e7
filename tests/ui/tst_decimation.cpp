// Long series thinned for drawing: per pixel column the line keeps the
// first, lowest, highest and last point, so it covers the same pixels; the
// chart keeps every point for the readout, saving and export.
#include <QLineSeries>
#include <QRandomGenerator>
#include <cmath>
#include <limits>
#include <map>

#include "ChartPanel.h"
#include "Decimation.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::ui;

namespace {

// A curve of `count` points over X 1 to 101 that wanders up and down.
QList<QPointF> Wiggle(int count, bool positive) {
    QRandomGenerator random(12345);
    QList<QPointF> points;
    double y = 1;
    for (int i = 0; i < count; ++i) {
        y = positive ? y * std::exp(random.bounded(2.0) - 1.0) : y + random.bounded(2.0) - 1.0;
        points.append({1 + 100.0 * i / count, y});
    }
    return points;
}

struct Extremes {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
};

// Lowest and highest Y per pixel column of the window.
std::map<int, Extremes> ByColumn(const QList<QPointF> &points, const DrawingWindow &w, bool log) {
    std::map<int, Extremes> columns;
    for (const QPointF &p : points) {
        if (!Drawable(p, log) || p.x() < w.xMin || p.x() > w.xMax) continue;
        const int column = std::min(
            static_cast<int>((p.x() - w.xMin) / (w.xMax - w.xMin) * w.columns), w.columns - 1);
        Extremes &e = columns[column];
        e.low = std::min(e.low, p.y());
        e.high = std::max(e.high, p.y());
    }
    return columns;
}

} // namespace

class DecimationTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::PrepareApplicationOnce(); }
    void shortSeriesDrawnWhole_data();
    void shortSeriesDrawnWhole();
    void longSeriesKeepsEveryColumnsExtremes_data();
    void longSeriesKeepsEveryColumnsExtremes();
    void chartKeepsEveryPoint();
};

void DecimationTest::shortSeriesDrawnWhole_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("drawn");
    // y: 1E16, 0, NaN, 5E15, -1: a log axis draws only positive values.
    QTest::newRow("log axis") << true << 2;
    QTest::newRow("linear axis") << false << 4;
}

void DecimationTest::shortSeriesDrawnWhole() {
    QFETCH(bool, logarithmic);
    QFETCH(int, drawn);
    const QList<QPointF> points = {
        {1, 1e16}, {2, 0}, {3, std::numeric_limits<double>::quiet_NaN()}, {4, 5e15}, {5, -1}};
    const QList<QPointF> line = PointsToDraw(points, logarithmic, {0, 10, 100});
    QCOMPARE(line.size(), drawn);
    for (const QPointF &p : line)
        QVERIFY(points.contains(p));
}

void DecimationTest::longSeriesKeepsEveryColumnsExtremes_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<int>("columns");
    QTest::newRow("whole, linear") << false << 1.0 << 101.0 << 480;
    QTest::newRow("whole, log") << true << 1.0 << 101.0 << 480;
    QTest::newRow("zoomed in") << false << 40.0 << 45.5 << 300;
    QTest::newRow("one column") << false << 1.0 << 101.0 << 1;
}

void DecimationTest::longSeriesKeepsEveryColumnsExtremes() {
    QFETCH(bool, logarithmic);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(int, columns);
    const QList<QPointF> points = Wiggle(200000, logarithmic);
    const DrawingWindow window{xMin, xMax, columns};
    const QList<QPointF> line = PointsToDraw(points, logarithmic, window);

    // At most four points a column and one beyond each edge.
    QVERIFY2(line.size() <= kPointsPerColumn * columns + 2,
             qPrintable(QString::number(line.size())));
    for (qsizetype i = 1; i < line.size(); ++i)
        QVERIFY(line[i - 1].x() <= line[i].x());
    // The same extremes in every column: the same pixels are covered.
    QVERIFY(ByColumn(line, window, logarithmic).size() ==
            ByColumn(points, window, logarithmic).size());
    const auto kept = ByColumn(line, window, logarithmic);
    for (const auto &[column, all] : ByColumn(points, window, logarithmic)) {
        QCOMPARE(kept.at(column).low, all.low);
        QCOMPARE(kept.at(column).high, all.high);
    }
    // The line runs on to both edges where points lie beyond them.
    if (xMin > points.front().x()) QVERIFY(line.front().x() < xMin);
    if (xMax < points.back().x()) QVERIFY(line.back().x() > xMax);
}

void DecimationTest::chartKeepsEveryPoint() {
    ChartPanel chart({QStringLiteral("nT-T"), QStringLiteral("nT[cm^-3]"), true}, nullptr);
    const QList<QPointF> points = Wiggle(100000, true);
    for (const QPointF &p : points)
        chart.AddPoint(p.x(), p.y());
    chart.resize(486, 409);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Flush();
    QCOMPARE(chart.heldPoints(), points);
    const int columns = chart.viewport()->width();
    QVERIFY2(chart.series()->count() <= kPointsPerColumn * columns + 2,
             qPrintable(QString::number(chart.series()->count())));
    QCOMPARE(chart.series()->points(), chart.drawnPoints());
    // A wider chart has more columns to fill.
    const qsizetype narrow = chart.series()->count();
    chart.resize(1400, 409);
    QCoreApplication::processEvents();
    QVERIFY(chart.series()->count() > narrow);
}

TESSMAR_UI_TEST(tst_decimation, DecimationTest)
#include "tst_decimation.moc"
