// A chart of the main window as it is drawn: which points reach the line,
// how the axes scale and what their labels read.
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QTest>
#include <QValueAxis>
#include <limits>

#include "ChartPanel.h"
#include "ChartTestSupport.h"
#include "ModalDriver.h"
#include "PlotPoints.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::ui;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The texts the chart has drawn, after laying it out at its size in the window.
QStringList DrawnTexts(ChartPanel &chart) {
    chart.resize(486, 409);
    chart.show();
    if (!QTest::qWaitForWindowExposed(&chart)) return {};
    chart.grab();
    QStringList texts;
    for (QGraphicsItem *item : chart.scene()->items()) {
        if (!item->isVisible()) continue;
        if (auto *text = dynamic_cast<QGraphicsTextItem *>(item)) texts << text->toPlainText();
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item)) texts << text->text();
    }
    return texts;
}

ChartSettings Density() {
    return {QStringLiteral("nT-T"), QStringLiteral("nT[cm^-3]"), true};
}
ChartSettings Fermi() {
    return {QStringLiteral("EF-T"), QStringLiteral("EF[eV]"), false};
}

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { test::PrepareApplicationOnce(); }
    void pointsReachTheLineOnlyOnFlush();
    void drawnPoints_data();
    void drawnPoints();
    void clearEmptiesTheLine();
    void logLabels_data();
    void logLabels();
    void titlesAreDrawn();
    void axesFollowTheData();
    void curveMapsToItsDataAfterARangeChange_data();
    void curveMapsToItsDataAfterARangeChange();
    void emptyChartAfterClearLooksAsAtStart();
};

void ChartsTest::pointsReachTheLineOnlyOnFlush() {
    ChartPanel chart(Density(), nullptr);
    chart.AddPoint(2, 1e16);
    chart.AddPoint(1, 2e16);
    QCOMPARE(chart.series()->count(), 0);
    QCOMPARE(chart.heldPoints().size(), 2);
    chart.Flush();
    QCOMPARE(chart.series()->points(), (QList<QPointF>{{1, 2e16}, {2, 1e16}}));
}

void ChartsTest::drawnPoints_data() {
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<int>("drawn");
    // y: 1E16, 0, NaN, 5E15: a density of 0 cannot sit on a log axis.
    QTest::newRow("log axis drops 0 and NaN") << true << 2;
    QTest::newRow("linear axis drops NaN") << false << 3;
}

void ChartsTest::drawnPoints() {
    QFETCH(bool, logarithmic);
    QFETCH(int, drawn);
    ChartPanel chart(logarithmic ? Density() : Fermi(), nullptr);
    chart.AddPoint(1, 1e16);
    chart.AddPoint(2, 0);
    chart.AddPoint(3, kNaN);
    chart.AddPoint(4, 5e15);
    chart.Flush();
    QCOMPARE(chart.series()->count(), drawn);
    QCOMPARE(chart.heldPoints().size(), 4); // held all the same
}

void ChartsTest::clearEmptiesTheLine() {
    ChartPanel chart(Density(), nullptr);
    chart.AddPoint(1, 1e16);
    chart.Flush();
    chart.Clear();
    chart.Flush();
    QCOMPARE(chart.series()->count(), 0);
    QVERIFY(chart.heldPoints().isEmpty());
}

void ChartsTest::logLabels_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QStringList>("mustShow");
    QTest::newRow("flat 1E16") << 1e16 << 1e16 << QStringList{"1E+16", "1E+17"};
    QTest::newRow("from 0.01") << 0.01 << 1e3 << QStringList{"1E-02", "1E-01", "1E+00", "1E+03"};
}

void ChartsTest::logLabels() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QStringList, mustShow);
    ChartPanel chart(Density(), nullptr);
    chart.AddPoint(1, high);
    chart.AddPoint(2, low);
    chart.Flush();
    const QStringList texts = DrawnTexts(chart);
    for (const QString &label : mustShow)
        QVERIFY2(texts.contains(label), qPrintable(label + " not in: " + texts.join(", ")));
    // The default format shows small powers of ten as "0.0".
    QVERIFY(!texts.contains(QStringLiteral("0.0")));
}

void ChartsTest::titlesAreDrawn() {
    ChartPanel chart(Density(), nullptr);
    const QStringList texts = DrawnTexts(chart);
    for (const char *title : {"nT-T", "nT[cm^-3]", "1000/T[1/K]"})
        QVERIFY2(texts.contains(QString::fromLatin1(title)), title);
}

void ChartsTest::axesFollowTheData() {
    ChartPanel chart(Fermi(), nullptr);
    chart.AddPoint(1000.0 / 700, 0.3);
    chart.AddPoint(1000.0 / 10, 1.1);
    chart.Flush();
    auto *left = qobject_cast<QValueAxis *>(chart.leftAxis());
    QVERIFY(left);
    QVERIFY(left->min() <= 0.3 && left->max() >= 1.1);
    QVERIFY(left->max() - left->min() < 2);
    QVERIFY(chart.bottomAxis()->min() <= 1000.0 / 700 && chart.bottomAxis()->max() >= 100);
    QVERIFY(chart.bottomAxis()->max() < 200);

    ChartPanel density(Density(), nullptr);
    density.AddPoint(1, 1e-40);
    density.AddPoint(2, 1e16);
    density.Flush();
    auto *log = qobject_cast<QLogValueAxis *>(density.leftAxis());
    QVERIFY(log);
    QVERIFY(log->min() <= 1e-40 && log->max() >= 1e16);
}

namespace {

// Every point of the line lies where the axes put its values.
void CheckCurveMapsToData(ChartPanel &chart, const QString &which) {
    constexpr double kPixelTolerance = 0.5;
    const QRectF plot = chart.plotRect();
    const QList<QPointF> points = chart.series()->points();
    QVERIFY(!points.isEmpty());
    for (const QPointF &p : points) {
        const QPointF drawn = test::ViewportPosition(chart, p);
        const QPointF data = PlotPosition(p, chart.horizontalScale(), chart.verticalScale(), plot);
        QVERIFY2(std::fabs(drawn.x() - data.x()) <= kPixelTolerance &&
                     std::fabs(drawn.y() - data.y()) <= kPixelTolerance,
                 qPrintable(QStringLiteral("%1, point (%2, %3): drawn at (%4, %5), data at "
                                           "(%6, %7), tolerance %8 px")
                                .arg(which)
                                .arg(p.x())
                                .arg(p.y())
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(data.x())
                                .arg(data.y())
                                .arg(kPixelTolerance)));
    }
}

// Densities falling from 1E17 to `lowest` between 1000/T = 1.4 and 100.
void FallingDensity(ChartPanel &chart, double lowest) {
    constexpr int kPoints = 200;
    for (int i = 0; i < kPoints; ++i) {
        const double f = double(i) / (kPoints - 1);
        chart.AddPoint(1.4 + f * 98.6, std::pow(10.0, 17 + f * (std::log10(lowest) - 17)));
    }
}

} // namespace

void ChartsTest::curveMapsToItsDataAfterARangeChange_data() {
    QTest::addColumn<bool>("inTheWindow");
    QTest::newRow("one chart, refilled at once") << false;
    QTest::newRow("presets 3 then 4 in the window") << true;
}

void ChartsTest::curveMapsToItsDataAfterARangeChange() {
    // A logarithmic axis whose earlier range went lower than the new one
    // once kept drawing the new line where the old range put it.
    QFETCH(bool, inTheWindow);
    if (!inTheWindow) {
        ChartPanel chart(Density(), nullptr);
        chart.resize(486, 409);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        FallingDensity(chart, 1e-100);
        chart.Flush();
        chart.grab();
        chart.Clear();
        FallingDensity(chart, 2.4e-20);
        chart.Flush();
        chart.grab();
        CheckCurveMapsToData(chart, QStringLiteral("chart"));
        return;
    }
    test::Forms forms;
    ui::TForm1 &f = forms.main();
    const test::MainControls &c = forms.controls();
    test::ModalDriver driver;
    driver.Then(test::ModalDriver::Click(QMessageBox::Yes));
    c.N4->trigger();
    test::Click(c.Button1);
    c.N5->trigger();
    test::Click(c.Button1);
    QVERIFY(!driver.answersLeft());
    for (int page = 0; page < 3; ++page)
        CheckCurveMapsToData(test::ShowChart(f, page), QStringLiteral("chart %1").arg(page + 1));
}

void ChartsTest::emptyChartAfterClearLooksAsAtStart() {
    test::Forms forms;
    ui::TForm1 &f = forms.main();
    const test::MainControls &c = forms.controls();
    QList<QList<double>> atStart;
    for (int page = 0; page < 3; ++page) {
        ChartPanel &chart = test::ShowChart(f, page);
        atStart << test::AxisLabels(chart, Qt::Horizontal) << test::AxisLabels(chart, Qt::Vertical);
    }
    c.Edit9->setText(QStringLiteral("600"));
    test::Click(c.Button1);
    test::Wheel(*c.Chart1, test::PlotPoint(*c.Chart1, 0.4, 0.4), 2); // a zoomed view too
    test::Click(c.Button3);
    for (int page = 0; page < 3; ++page) {
        ChartPanel &chart = test::ShowChart(f, page);
        QCOMPARE(test::AxisLabels(chart, Qt::Horizontal), atStart[2 * page]);
        QCOMPARE(test::AxisLabels(chart, Qt::Vertical), atStart[2 * page + 1]);
    }
}

TESSMAR_UI_TEST(tst_charts, ChartsTest)
#include "tst_charts.moc"
