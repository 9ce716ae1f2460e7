// Zoom and pan on the charts: a band dragged with the left button, the
// wheel, the middle button, and a double-click back to the automatic ranges.
// The density charts keep their logarithmic axis throughout.
#include <QLogValueAxis>
#include <QTemporaryDir>
#include <QValueAxis>

#include "ChartTestSupport.h"
#include "FileHandlers.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// Both axes are held by value, so a copy taken before a gesture stays as it was while the chart
// moves on. The tests compare such copies from before and after.
struct Ranges {
    AxisScale x, y;
};

Ranges RangesOf(const ui::ChartPanel &chart) {
    return {chart.horizontalScale(), chart.verticalScale()};
}

// Both ends must move strictly inwards: 2 to 8 lies within 0 to 10, but 0 to 8 does not. A range
// that was only shifted fails as well.
bool Narrower(const AxisScale &inner, const AxisScale &outer) {
    return inner.min > outer.min && inner.max < outer.max;
}

// A chart of the page with points spread over both axes.
ui::ChartPanel &LoadedChart(ui::TForm1 &f, const QString &path, int page) {
    const MainControls c(f);
    // The third column runs from 1e12 to 1e16, four decades, which gives a logarithmic axis room
    // to zoom and pan. A failed write ends the run through qFatal, because QVERIFY returns without
    // a value and cannot be used in a function that returns a reference.
    if (!WriteResultFile(path,
                         {{300, 0.5, 1e16, 2500}, {100, 0.3, 5e15, 1e3}, {50, 0.1, 1e12, 20}}))
        qFatal("cannot write the fixture");
    f.OpenDroppedFile(path.toStdString());
    return ShowChart(f, page);
}

// Relative to the span, as pixel positions allow.
void CompareNear(double actual, double expected, const AxisScale &axis) {
    // Distances are measured as fractions of the axis, so one tolerance, a hundredth of the span,
    // serves linear and logarithmic scales alike. A failed QVERIFY2 leaves only this helper: the
    // test is marked as failed, but the caller runs on to its next line.
    const double span = FractionOf(axis, axis.max) - FractionOf(axis, axis.min);
    QVERIFY2(std::fabs(FractionOf(axis, actual) - FractionOf(axis, expected)) < 0.01 * span,
             qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)));
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls the _data slot first, then runs the slot of the same name once for each row it
    // added.
    void bandZoomThenDoubleClickRestores_data();
    void bandZoomThenDoubleClickRestores();
    void wheelZoomsAroundThePointer_data();
    void wheelZoomsAroundThePointer();
    void middleButtonPans_data();
    void middleButtonPans();
    void aClickOrAThinBandDoesNotZoom();
    void ticksRoundAfterZoomOrPan_data();
    void ticksRoundAfterZoomOrPan();

  private:
    // Not a slot, so Qt Test does not run it as a test; the _data slots call it to share their
    // rows.
    void pages();
    // Each test writes its z.dat here again before loading it. The folder is removed together with
    // the test object.
    QTemporaryDir dir_;
};

void ZoomTest::pages() {
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("logarithmic");
    QTest::newRow("EF") << 0 << false;
    QTest::newRow("nT") << 1 << true;
    QTest::newRow("pT") << 2 << true;
}

void ZoomTest::bandZoomThenDoubleClickRestores_data() {
    pages();
}

void ZoomTest::bandZoomThenDoubleClickRestores() {
    QFETCH(int, page);
    QFETCH(bool, logarithmic);
    Forms forms;
    ui::TForm1 &f = forms.main();
    ui::ChartPanel &chart = LoadedChart(f, dir_.filePath(QStringLiteral("z.dat")), page);
    // Read before the drag, since the expected limits are worked out from the automatic ranges.
    const Ranges automatic = RangesOf(chart);
    const double x0 = ValueAt(automatic.x, 0.25), x1 = ValueAt(automatic.x, 0.75);
    // ValueAt counts upwards from the axis minimum, PlotPoint downwards from the top of the plot.
    // The band's edges at 0.2 and 0.6 from the top are therefore 0.8 and 0.4 on the axis.
    const double yTop = ValueAt(automatic.y, 0.8), yBottom = ValueAt(automatic.y, 0.4);

    Drag(chart, Qt::LeftButton, PlotPoint(chart, 0.25, 0.2), PlotPoint(chart, 0.75, 0.6));
    const Ranges zoomed = RangesOf(chart);
    QVERIFY(Narrower(zoomed.x, automatic.x));
    QVERIFY(Narrower(zoomed.y, automatic.y));
    CompareNear(zoomed.x.min, x0, automatic.x);
    CompareNear(zoomed.x.max, x1, automatic.x);
    CompareNear(zoomed.y.min, yBottom, automatic.y);
    CompareNear(zoomed.y.max, yTop, automatic.y);
    QCOMPARE(chart.leftAxis()->type() == QAbstractAxis::AxisTypeLogValue, logarithmic);

    DoubleClick(chart, PlotPoint(chart, 0.5, 0.5));
    const Ranges restored = RangesOf(chart);
    // Compared exactly, not within the pixel tolerance: the double-click has to bring back the
    // very same ranges.
    QCOMPARE(restored.x, automatic.x);
    QCOMPARE(restored.y, automatic.y);
    QCOMPARE(chart.leftAxis()->type() == QAbstractAxis::AxisTypeLogValue, logarithmic);
}

void ZoomTest::wheelZoomsAroundThePointer_data() {
    pages();
}

void ZoomTest::wheelZoomsAroundThePointer() {
    QFETCH(int, page);
    Forms forms;
    ui::TForm1 &f = forms.main();
    ui::ChartPanel &chart = LoadedChart(f, dir_.filePath(QStringLiteral("z.dat")), page);
    const Ranges before = RangesOf(chart);
    const QPointF pointer = PlotPoint(chart, 0.3, 0.6);
    // The pointer is 0.6 down from the top, hence 0.4 up the axis.
    const double xUnder = ValueAt(before.x, 0.3), yUnder = ValueAt(before.y, 0.4);

    Wheel(chart, pointer, 2);
    const Ranges in = RangesOf(chart);
    QVERIFY(Narrower(in.x, before.x));
    QVERIFY(Narrower(in.y, before.y));
    // The value under the pointer stays under it.
    CompareNear(ValueAt(in.x, 0.3), xUnder, in.x);
    CompareNear(ValueAt(in.y, 0.4), yUnder, in.y);

    // As many steps back at the same point should undo the zoom, though only to within the
    // tolerance.
    Wheel(chart, pointer, -2);
    const Ranges back = RangesOf(chart);
    CompareNear(back.x.min, before.x.min, before.x);
    CompareNear(back.x.max, before.x.max, before.x);
    CompareNear(back.y.min, before.y.min, before.y);
    CompareNear(back.y.max, before.y.max, before.y);
}

void ZoomTest::middleButtonPans_data() {
    pages();
}

void ZoomTest::middleButtonPans() {
    QFETCH(int, page);
    Forms forms;
    ui::TForm1 &f = forms.main();
    ui::ChartPanel &chart = LoadedChart(f, dir_.filePath(QStringLiteral("z.dat")), page);
    const Ranges before = RangesOf(chart);

    // A quarter of the plot to the right and a fifth down: the view shows
    // smaller abscissae and larger ordinates by as much.
    Drag(chart, Qt::MiddleButton, PlotPoint(chart, 0.5, 0.5), PlotPoint(chart, 0.75, 0.7));
    const Ranges panned = RangesOf(chart);
    // Moving the content right by 0.75 - 0.5 = 0.25 shifts the visible range from 0..1 to
    // -0.25..0.75 of the old axis. Moving it down by 0.2 gives 0.2..1.2 on the ordinate. ValueAt
    // is thus asked for fractions beyond the ends of the axis.
    CompareNear(panned.x.min, ValueAt(before.x, -0.25), before.x);
    CompareNear(panned.x.max, ValueAt(before.x, 0.75), before.x);
    CompareNear(panned.y.min, ValueAt(before.y, 0.2), before.y);
    CompareNear(panned.y.max, ValueAt(before.y, 1.2), before.y);

    DoubleClick(chart, PlotPoint(chart, 0.5, 0.5));
    QCOMPARE(RangesOf(chart).x, before.x);
    QCOMPARE(RangesOf(chart).y, before.y);
}

void ZoomTest::aClickOrAThinBandDoesNotZoom() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    ui::ChartPanel &chart = LoadedChart(f, dir_.filePath(QStringLiteral("z.dat")), 1);
    const Ranges before = RangesOf(chart);
    const QPointF at = PlotPoint(chart, 0.5, 0.5);
    // Press and release at one point, a plain click.
    Drag(chart, Qt::LeftButton, at, at);
    // This band is 80 pixels wide but only 2 high. Neither axis may change, not even the one along
    // which the band is long enough.
    Drag(chart, Qt::LeftButton, at, at + QPointF(80, 2));
    QCOMPARE(RangesOf(chart).x, before.x);
    QCOMPARE(RangesOf(chart).y, before.y);
}

void ZoomTest::ticksRoundAfterZoomOrPan_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("gesture"); // 0 wheel, 1 band, 2 pan
    // The order matches the page numbers, 0 and 1, as the index is passed on as the page.
    const char *pages[] = {"EF", "nT"};
    const char *gestures[] = {"wheel", "band", "pan"};
    for (int page = 0; page < 2; ++page)
        for (int gesture = 0; gesture < 3; ++gesture)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                QString::fromLatin1(pages[page]), QString::fromLatin1(gestures[gesture]))))
                << page << gesture;
}

void ZoomTest::ticksRoundAfterZoomOrPan() {
    QFETCH(int, page);
    QFETCH(int, gesture);
    Forms forms;
    ui::TForm1 &f = forms.main();
    ui::ChartPanel &chart = LoadedChart(f, dir_.filePath(QStringLiteral("z.dat")), page);
    // Uneven fractions here and in the band and pan below make it unlikely that the new limits
    // fall on round values by themselves, so the labels have to be rounded by the chart.
    if (gesture == 0) Wheel(chart, PlotPoint(chart, 0.37, 0.61), 3);
    if (gesture == 1)
        Drag(chart, Qt::LeftButton, PlotPoint(chart, 0.13, 0.21), PlotPoint(chart, 0.71, 0.83));
    if (gesture == 2)
        Drag(chart, Qt::MiddleButton, PlotPoint(chart, 0.5, 0.5), PlotPoint(chart, 0.63, 0.57));
    QString why;
    QVERIFY2(RoundLabels(AxisLabels(chart, Qt::Horizontal), why), qPrintable(why));
    // The linear left axis too; the logarithmic one labels powers of its base.
    if (page == 0) QVERIFY2(RoundLabels(AxisLabels(chart, Qt::Vertical), why), qPrintable(why));
}

TESSMAR_UI_TEST(tst_zoom, ZoomTest)
#include "tst_zoom.moc"
