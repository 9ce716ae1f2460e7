// The hover readout of the charts: the held point nearest to the pointer,
// its values in the general number form, and a marker on the curve.
#include <QLineEdit>
#include <QTemporaryDir>

#include "ChartHover.h"
#include "ChartTestSupport.h"
#include "FileHandlers.h"
#include "PointReadout.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// Three points far apart on every chart.
bool WriteFixture(const QString &path) {
    return WriteResultFile(path,
                           {{300, 0.5, 1e16, 2500}, {100, 0.3, 5e15, 1e3}, {50, 0.1, 1e12, 20}});
}

ui::ChartHover &HoverOf(ui::ChartPanel &chart) {
    return *chart.findChild<ui::ChartHover *>();
}

} // namespace

class HoverTest : public QObject {
    Q_OBJECT

  private slots:
    void readoutOfTheNearestPoint_data();
    void readoutOfTheNearestPoint();
    void nothingWhenNoPointIsHeld();
    void goneWhenThePointerLeavesOrTheDataChange();

  private:
    QTemporaryDir dir_;
};

void HoverTest::readoutOfTheNearestPoint_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    const QString at300 = "T = 300 K\n1000/T = 3.33333333333333 1/K\nEF = 0.5 eV\n"
                          "n = 1E16 cm^-3\np = 2500 cm^-3";
    const QString at100 = "T = 100 K\n1000/T = 10 1/K\nEF = 0.3 eV\nn = 5E15 cm^-3\n"
                          "p = 1000 cm^-3";
    const QString at50 =
        "T = 50 K\n1000/T = 20 1/K\nEF = 0.1 eV\nn = 1000000000000 cm^-3\np = 20 cm^-3";
    QTest::newRow("EF at 300 K") << 0 << 300.0 << 0.5 << at300;
    QTest::newRow("EF at 100 K") << 0 << 100.0 << 0.3 << at100;
    QTest::newRow("nT at 50 K") << 1 << 50.0 << 1e12 << at50;
    QTest::newRow("nT at 300 K") << 1 << 300.0 << 1e16 << at300;
    QTest::newRow("pT at 100 K") << 2 << 100.0 << 1e3 << at100;
}

void HoverTest::readoutOfTheNearestPoint() {
    QFETCH(int, page);
    QFETCH(double, t);
    QFETCH(double, y);
    QFETCH(QString, text);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const QString path = dir_.filePath(QStringLiteral("three.dat"));
    QVERIFY(WriteFixture(path));
    LoadResultFile(f.state(), f.platform(), path.toStdString());
    f.FlushCharts();
    ui::ChartPanel &chart = ShowChart(f, page);

    // A few pixels off the point: the nearest one is still this one.
    const QPointF point(InverseTemperature(t), y);
    MoveMouse(chart, ViewportPosition(chart, point) + QPointF(3, -4));
    QCOMPARE(HoverOf(chart).text(), text);
    QCOMPARE(HoverOf(chart).markedPoint(), std::optional<QPointF>(point));
}

void HoverTest::nothingWhenNoPointIsHeld() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    for (int page = 0; page < 3; ++page) {
        ui::ChartPanel &chart = ShowChart(f, page);
        MoveMouse(chart, PlotPoint(chart, 0.5, 0.5));
        QVERIFY(HoverOf(chart).text().isEmpty());
        QVERIFY(!HoverOf(chart).markedPoint());
    }
}

void HoverTest::goneWhenThePointerLeavesOrTheDataChange() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const QString path = dir_.filePath(QStringLiteral("three.dat"));
    QVERIFY(WriteFixture(path));
    LoadResultFile(f.state(), f.platform(), path.toStdString());
    f.FlushCharts();
    ui::ChartPanel &chart = ShowChart(f, 0);
    const QPointF onPoint = ViewportPosition(chart, {10, 0.3});

    MoveMouse(chart, onPoint);
    QVERIFY(!HoverOf(chart).text().isEmpty());
    MoveMouse(chart, QPointF(2, 2)); // over the chart's margin, outside the plot area
    QVERIFY(HoverOf(chart).text().isEmpty());

    MoveMouse(chart, onPoint);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart.viewport(), &leave);
    QVERIFY(HoverOf(chart).text().isEmpty());

    MoveMouse(chart, onPoint);
    Click(f.Button3);
    QVERIFY(HoverOf(chart).text().isEmpty());
    MoveMouse(chart, onPoint);
    QVERIFY(HoverOf(chart).text().isEmpty());
}

QTEST_MAIN(HoverTest)
#include "tst_hover.moc"
