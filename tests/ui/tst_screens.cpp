// Windows kept on the screen: a window that fits where it opens stays
// there; one that would reach past the screen's available area (a scale
// factor of 2 on a 1600 x 1200 screen) is moved into it. The test runs on
// a common screen and on that small one.
#include <QGuiApplication>
#include <QScreen>

#include "ChartWindow.h"
#include "ScreenFit.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

// The two placement functions are first checked on plain rectangles, with no window involved. The
// last test then opens real windows and compares their frames with the screen the test happens to
// run on.
class ScreensTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepareApplicationOnce(); }
    void positionWithin_data();
    void positionWithin();
    void newWindowFrame_data();
    void newWindowFrame();
    void windowsOnTheScreen_data();
    void windowsOnTheScreen();
};

// A frame is pushed back just far enough to touch the edge it crossed, and the other coordinate
// stays. Past the right edge, 500 + 678 = 1178 exceeds 1024, so x becomes 1024 - 678 = 346; past
// the lower edge, y becomes 738 - 480 = 258.
void ScreensTest::positionWithin_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1024, 738); // a taskbar of 30 pixels below
    QTest::newRow("fits") << QRect(226, 183, 678, 480) << screen << QPoint(226, 183);
    QTest::newRow("past the right edge") << QRect(500, 100, 678, 480) << screen << QPoint(346, 100);
    QTest::newRow("past the lower edge") << QRect(226, 400, 678, 480) << screen << QPoint(226, 258);
    QTest::newRow("above and left of it") << QRect(-50, -20, 300, 100) << screen << QPoint(0, 0);
    QTest::newRow("taskbar on top")
        << QRect(100, 10, 300, 100) << QRect(0, 40, 1024, 728) << QPoint(100, 40);
    // When the frame cannot fit, the top left corner wins: 800 - 1356 would give x = -556, but the
    // position never goes below the area's own origin.
    QTest::newRow("larger than the screen")
        << QRect(226, 183, 1356, 960) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    // The area's origin counts in the limit: its right end is 1280 + 1280 = 2560, and 2560 - 678 =
    // 1882. A limit taken from the width alone would throw the window onto the first screen.
    QTest::newRow("second screen")
        << QRect(1900, 183, 678, 480) << QRect(1280, 0, 1280, 1024) << QPoint(1882, 183);
}

void ScreensTest::positionWithin() {
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(ui::PositionWithin(frame, available), expected);
}

// The wanted size is that of the contents, and the result includes the decoration: 800 + 4 + 4 =
// 808 wide and 600 + 30 + 4 = 634 high. On the 1000-pixel screen the lowest y is therefore 1000 -
// 634 = 366.
void ScreensTest::newWindowFrame_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QPoint>("preferred");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1280, 1000);
    const QMargins decorated(4, 30, 4, 4);
    QTest::newRow("fits where preferred")
        << QSize(800, 600) << decorated << QPoint(40, 40) << screen << QRect(40, 40, 808, 634);
    // The chart window below the main window ran off a 1000-pixel screen.
    QTest::newRow("moved up off the lower edge")
        << QSize(800, 600) << decorated << QPoint(413, 415) << screen << QRect(413, 366, 808, 634);
    // 700 + 808 passes 1280, so x becomes 1280 - 808 = 472.
    QTest::newRow("moved left off the right edge")
        << QSize(800, 600) << decorated << QPoint(700, 10) << screen << QRect(472, 10, 808, 634);
    // The decorated frame of 808 x 634 exceeds the area in both directions, so it is cut to 800 x
    // 600, decoration included, and starts at the origin.
    QTest::newRow("shrunk to a small screen") << QSize(800, 600) << decorated << QPoint(30, 30)
                                              << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
    // Both coordinates are corrected at once: x rises from 0 to the left edge 1280, and y drops
    // from 900 to 24 + 744 - 600 = 168.
    QTest::newRow("a screen that does not start at 0")
        << QSize(800, 600) << QMargins() << QPoint(0, 900) << QRect(1280, 24, 1024, 744)
        << QRect(1280, 168, 800, 600);
}

void ScreensTest::newWindowFrame() {
    QFETCH(QSize, wanted);
    QFETCH(QMargins, margins);
    QFETCH(QPoint, preferred);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ui::NewWindowFrame(wanted, margins, preferred, available), expected);
}

void ScreensTest::windowsOnTheScreen_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QPoint>("opensAt");
    QTest::newRow("main window") << 0 << QPoint(226, 183);
    QTest::newRow("progress window") << 1 << QPoint(413, 301);
}

void ScreensTest::windowsOnTheScreen() {
    QFETCH(int, window);
    QFETCH(QPoint, opensAt);
    Forms forms;
    // The two forms are different classes, so both branches are cast to QWidget * to give the
    // conditional one type.
    QWidget *w = window == 0 ? static_cast<QWidget *>(&forms.main())
                             : static_cast<QWidget *>(&forms.progress());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    w->winId(); // the frame is known once the window exists
    // Worked out before showing, from the usual position and the full frame size, since the window
    // may be moved once it is shown.
    const bool fits = available.contains(QRect(opensAt, w->frameGeometry().size()));
    if (window == 0)
        w->show();
    else
        forms.progress().ShowAndPaint();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    const QRect frame = w->frameGeometry();
    // Holds on every screen, whether or not the window had to be moved.
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 outside %5x%6")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())
                                                       .arg(available.width())
                                                       .arg(available.height())));
    // The exact position is demanded only where it fits; on a small screen being inside the
    // available area is enough.
    if (fits) QCOMPARE(w->pos(), opensAt);
    // Nothing inside the window moves with it.
    if (window == 0) QCOMPARE(forms.controls().Button1->geometry(), QRect(8, 392, 75, 25));
}

TESSMAR_UI_TEST(tst_screens, ScreensTest)
#include "tst_screens.moc"
