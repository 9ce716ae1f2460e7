// The hover readout of the charts: the held point nearest to the pointer,
// its values in the general number form, and a marker on the curve.
#include <QLineEdit>
#include <QTemporaryDir>

#include "ChartHover.h"
#include "ChartTestSupport.h"
#include "FileHandlers.h"
#include "HoverText.h"
#include "InverseTemperature.h"
#include "PointReadout.h"
#include "SweepGate.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// Three points far apart on every chart.
bool WriteFixture(const QString &path) {
    // Each entry is T, EF, n and p, warmest first. On the charts the points lie at 1000/T = 3.33,
    // 10 and 20. The result is false when the file can't be written, which callers check before
    // opening it.
    return WriteResultFile(path,
                           {{300, 0.5, 1e16, 2500}, {100, 0.3, 5e15, 1e3}, {50, 0.1, 1e12, 20}});
}

ui::ChartHover &HoverOf(ui::ChartPanel &chart) {
    // This needs a chart that has a ChartHover among its children, since the pointer is used
    // unchecked. The last test gives its readout another parent and so keeps its own pointer.
    return *chart.findChild<ui::ChartHover *>();
}

} // namespace

// Most tests load a small file or run a sweep, turn to one chart page, send mouse events made by
// hand and then ask the chart's ChartHover for its text and marked point.
class HoverTest : public QObject {
    Q_OBJECT

  private slots:
    void readoutOfTheNearestPoint_data();
    void readoutOfTheNearestPoint();
    void nothingWhenNoPointIsHeld();
    void goneWhenThePointerLeavesOrTheDataChange();
    void temperatureOfASweepPoint();
    void inverseTemperatureText_data();
    void inverseTemperatureText();
    void hiddenWhileDragging_data();
    void hiddenWhileDragging();
    void safeWhenTheChartGoes();

  private:
    // The folder is shared by the tests of this object, which write the same three.dat again, and
    // it is deleted with the object.
    QTemporaryDir dir_;
};

void HoverTest::readoutOfTheNearestPoint_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("y");
    QTest::addColumn<QString>("text");
    // The file's step is 0.1 K: temperatures with one decimal, 1000/T to one
    // decimal more than 0.1 K resolves there, densities with five digits.
    const QString at300 = "T = 300.0 K\n1000/T = 3.3333 1/K\nEF = 0.5 eV\n"
                          "n = 1.0000E+16 cm^-3\np = 2.5000E+03 cm^-3";
    // At 100 K a 0.1 K step moves 1000/T by 0.01, so three decimals are shown. At 300 K it moves
    // by about 0.0011, which gives four.
    const QString at100 = "T = 100.0 K\n1000/T = 10.000 1/K\nEF = 0.3 eV\nn = 5.0000E+15 cm^-3\n"
                          "p = 1.0000E+03 cm^-3";
    const QString at50 = "T = 50.0 K\n1000/T = 20.000 1/K\nEF = 0.1 eV\nn = 1.0000E+12 "
                         "cm^-3\np = 2.0000E+01 cm^-3";
    // The page picks the chart and y is the value plotted there, but the text lists the same five
    // values on whichever page the pointer is.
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
    // Opening by path loads the points without a file dialog to answer.
    f.OpenDroppedFile(path.toStdString());
    ui::ChartPanel &chart = ShowChart(f, page);

    // A few pixels off the point: the nearest one is still this one.
    const QPointF point(tessmar::InverseTemperature(t), y);
    MoveMouse(chart, ViewportPosition(chart, point) + QPointF(3, -4));
    QCOMPARE(HoverOf(chart).text(), text);
    // The marker has to sit on the data point itself, not under the pointer. An empty optional
    // would fail here too.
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
    const MainControls &c = forms.controls();
    const QString path = dir_.filePath(QStringLiteral("three.dat"));
    QVERIFY(WriteFixture(path));
    f.OpenDroppedFile(path.toStdString());
    ui::ChartPanel &chart = ShowChart(f, 0);
    // This is the 100 K point: 1000/100 = 10, with EF at 0.3 eV.
    const QPointF onPoint = ViewportPosition(chart, {10, 0.3});

    MoveMouse(chart, onPoint);
    QVERIFY(!HoverOf(chart).text().isEmpty());
    MoveMouse(chart, QPointF(2, 2)); // over the chart's margin, outside the plot area
    QVERIFY(HoverOf(chart).text().isEmpty());

    // Each part first goes back onto the point, so that there is a readout to lose.
    MoveMouse(chart, onPoint);
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the text can be checked at once.
    QApplication::sendEvent(chart.viewport(), &leave);
    QVERIFY(HoverOf(chart).text().isEmpty());

    MoveMouse(chart, onPoint);
    // Clearing the data must take the readout away without any mouse movement.
    Click(c.Button3);
    QVERIFY(HoverOf(chart).text().isEmpty());
    // The same spot now gives nothing, because the point that was there is gone.
    MoveMouse(chart, onPoint);
    QVERIFY(HoverOf(chart).text().isEmpty());
}

void HoverTest::inverseTemperatureText_data() {
    QTest::addColumn<double>("t");
    QTest::addColumn<int>("step"); // index into 0.05, 0.1, 0.5, 1, 5, 10
    QTest::addColumn<QString>("text");
    // One 0.05 K step at 30.5 K moves 1000/T by 0.054: three decimals.
    QTest::newRow("30.5 K, 0.05 K") << 30.5 << 0 << "32.787";
    // Here a step moves 1000/T by about 0.0001, visible in the fourth decimal, so five are shown.
    QTest::newRow("700 K, 0.05 K") << 700.0 << 0 << "1.42857";
    // A 10 K step at 10 K moves 1000/T by about 100, so no decimals are left.
    QTest::newRow("10 K, 10 K") << 10.0 << 5 << "100";
    // With -1 there is no step to round to, and the text has 15 significant digits.
    QTest::newRow("no step") << 30.5 << -1 << "32.7868852459016";
}

void HoverTest::inverseTemperatureText() {
    QFETCH(double, t);
    QFETCH(int, step);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ui::InverseTemperatureText(t, step)), text);
}

void HoverTest::temperatureOfASweepPoint() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    // 19 K down to 18 K in 0.05 K steps: 18.8 K is four steps of rounding down.
    c.Edit9->setText(QStringLiteral("18"));
    c.Edit10->setText(QStringLiteral("19"));
    c.ComboBox1->setCurrentIndex(0);
    Click(c.Button1);
    // Results start at the warm end, so index 4 is 19 - 4 * 0.05 = 18.80 K, give or take the
    // rounding.
    const ResultPoint &p = f.state().Results[4];
    QVERIFY(p.T != 18.8); // the readout must round it
    ui::ChartPanel &chart = ShowChart(f, 0);
    MoveMouse(chart, ViewportPosition(chart, {tessmar::InverseTemperature(p.T), p.EF}));
    // A 0.05 K step needs two decimals, hence 18.80 and not 18.8 or the long unrounded value.
    QVERIFY2(HoverOf(chart).text().startsWith(QStringLiteral("T = 18.80 K\n")),
             qPrintable(HoverOf(chart).text()));
}

void HoverTest::hiddenWhileDragging_data() {
    QTest::addColumn<int>("button");
    // The button travels as an int and is cast back in the test.
    QTest::newRow("rubber band") << int(Qt::LeftButton);
    QTest::newRow("moving the view") << int(Qt::MiddleButton);
}

void HoverTest::hiddenWhileDragging() {
    QFETCH(int, button);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const QString path = dir_.filePath(QStringLiteral("three.dat"));
    QVERIFY(WriteFixture(path));
    f.OpenDroppedFile(path.toStdString());
    ui::ChartPanel &chart = ShowChart(f, 0);
    const QPointF onPoint = ViewportPosition(chart, {10, 0.3});
    const auto held = Qt::MouseButton(button);

    MoveMouse(chart, onPoint);
    QVERIFY(!HoverOf(chart).text().isEmpty());
    // A press names the button twice: as the one that changed and as one now held down.
    SendMouse(chart, QEvent::MouseButtonPress, onPoint, held, held);
    QVERIFY(HoverOf(chart).text().isEmpty());
    // Dragging over other points shows no readout either.
    for (const QPointF value : {QPointF(1000.0 / 300, 0.5), QPointF(20, 0.1)}) {
        // These are the 300 K and 50 K points, which would give a readout if no button were held.
        MoveMouse(chart, ViewportPosition(chart, value), held);
        QVERIFY(HoverOf(chart).text().isEmpty());
    }
    // On release the button is named as the one let go, while none is held any more.
    SendMouse(chart, QEvent::MouseButtonRelease, PlotPoint(chart, 0.9, 0.9), held, Qt::NoButton);
}

void HoverTest::safeWhenTheChartGoes() {
    // Locals go in reverse order, so owner deletes the readout while the state it was given still
    // exists.
    StateRecord state;
    state.Results = {{300, 0.5, 1e16, 2500}, {100, 0.3, 5e15, 1e3}};
    QObject owner; // the readout outlives its chart
    auto *chart =
        new ui::ChartPanel({QStringLiteral("EF-T"), QStringLiteral("EF[eV]"), false}, nullptr);
    for (const ResultPoint &p : state.Results)
        chart->AddPoint(tessmar::InverseTemperature(p.T), p.EF);
    chart->Flush();
    chart->resize(486, 409);
    chart->show();
    // Where a point lies in the viewport depends on the chart's layout, so the window has to be up
    // before positions are asked for.
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // With owner as parent and not the chart, the readout is still there to be called after the
    // chart is deleted.
    auto *hover = new ui::ChartHover(chart, state, Series::EF, &owner);
    MoveMouse(*chart, ViewportPosition(*chart, {10, 0.3}));
    // A readout must be showing when the chart goes, or the checks below would prove nothing.
    QVERIFY(!hover->text().isEmpty());

    delete chart;
    QVERIFY(hover->text().isEmpty());
    QVERIFY(!hover->markedPoint());
    // Hiding without a chart has to do no harm; the test passes if the call simply returns.
    hover->Hide();
}

TESSMAR_UI_TEST(tst_hover, HoverTest)
#include "tst_hover.moc"
