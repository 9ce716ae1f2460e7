// A chart of the main window as it is drawn: which points reach the line,
// how the axes scale and what their labels read.
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QTest>
#include <QValueAxis>
#include <limits>

#include "ChartPanel.h"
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

QTEST_MAIN(ChartsTest)
#include "tst_charts.moc"
