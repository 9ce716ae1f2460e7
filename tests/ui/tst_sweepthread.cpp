// Execute with the sweep on a thread of its own: the window keeps drawing,
// input meant for it while the sweep runs is dropped rather than run
// afterwards, the progress window's stop button and Escape end the sweep
// with the points before the stop held, and closing the window ends both
// the sweep and the program.
#include <QLineSeries>
#include <QMessageBox>
#include <QProgressBar>
#include <QTimer>
#include <functional>
#include <limits>

#include "ChartPanel.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "SweepGate.h"
#include "SweepRuns.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// The default sweep, 700 K down to 10 K in 0.1 K steps. The gate holds the
// temperatures below 600 K, so the fifteen warmest runs of points (down to
// 604.1 K) are handed on and the sixteenth, holding 600 K, waits.
constexpr double kGateBelow = 600;
constexpr int kPointsBeforeGate = 15 * static_cast<int>(kRunLength);
constexpr int kFullSweepPoints = 6901;
constexpr int kWaitMs = 30000;

// Waits until the window has taken the points handed on before the gate.
bool WaitForPoints(const ui::TForm1 &f, int points) {
    QElapsedTimer waited;
    waited.start();
    while (f.state().PointCount < points && waited.elapsed() < kWaitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return f.state().PointCount >= points;
}

// The same sweep without any window, for the points a stopped one must hold.
ResultSeries SweepWithoutWindow(const ParameterSet &parameters) {
    struct Nothing : SweepObserver {
        void OnPoint(const ResultPoint &, double, std::int32_t) override {}
    } nothing;
    SweepCursor cursor;
    ResultSeries results;
    RunSweep(parameters, ClassicSolver(parameters), cursor, results, nothing);
    return results;
}

// Something the user does while the sweep runs, and what it would change
// if it ran.
struct Action {
    const char *name;
    std::function<void(Forms &)> act;
};

const Action kActions[] = {
    {"click on Clear", [](Forms &w) { QTest::mouseClick(w.controls().Button3, Qt::LeftButton); }},
    {"click on Execute", [](Forms &w) { QTest::mouseClick(w.controls().Button1, Qt::LeftButton); }},
    {"typing in a field", [](Forms &w) { QTest::keyClicks(w.controls().Edit1, "99"); }},
    {"Return in a field", [](Forms &w) { QTest::keyClick(w.controls().Edit9, Qt::Key_Return); }},
    {"Ctrl+O", [](Forms &w) { QTest::keyClick(&w.main(), Qt::Key_O, Qt::ControlModifier); }},
    {"Ctrl+S", [](Forms &w) { QTest::keyClick(&w.main(), Qt::Key_S, Qt::ControlModifier); }},
    // Calls that reach the handlers without passing the event loop's input.
    {"Clear called", [](Forms &w) { w.controls().Button3->click(); }},
    {"Execute called", [](Forms &w) { w.controls().Button1->click(); }},
    {"preset chosen", [](Forms &w) { w.controls().N3->trigger(); }},
    {"Open chosen", [](Forms &w) { w.controls().Open1->trigger(); }},
    {"Save chosen", [](Forms &w) { w.controls().Save1->trigger(); }},
    {"readout called", [](Forms &w) { w.controls().Button2->click(); }},
};

} // namespace

class SweepThreadTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { PrepareApplicationOnce(); }
    void windowDrawsWhileSweeping();
    void stopKeepsThePointsBefore_data();
    void stopKeepsThePointsBefore();
    void inputDuringSweepIsDropped_data();
    void inputDuringSweepIsDropped();
    void closingDuringSweepEndsBoth();
    void stopBeforeTheFirstPointLeavesTheState();
    void stoppedPointsAreAskedAbout_data();
    void stoppedPointsAreAskedAbout();
};

void SweepThreadTest::windowDrawsWhileSweeping() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SweepGate gate(f, kGateBelow);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    c.Button1->click();
    QVERIFY(f.sweeping());
    QVERIFY(forms.progress().isVisible());
    QVERIFY(WaitForPoints(f, kPointsBeforeGate));
    // The chart in front shows the points so far while the sweep waits.
    QTRY_VERIFY_WITH_TIMEOUT(c.Chart1->series()->count() > 0, kWaitMs);
    QCOMPARE(c.Chart1->heldPoints().size(), kPointsBeforeGate);
    // The bar counts the points taken, out of all the sweep will take.
    QCOMPARE(forms.progress().maximum(), kFullSweepPoints);
    QCOMPARE(forms.progress().position(), kPointsBeforeGate);
    QVERIFY(f.sweeping());
    gate.Open();
    QVERIFY(WaitForSweep(f));
    QCOMPARE(f.state().PointCount, kFullSweepPoints);
    QCOMPARE(f.state().DataState, HeldData::Results);
    QVERIFY(!forms.progress().isVisible());
    QCOMPARE(forms.progress().position(), kFullSweepPoints);
}

void SweepThreadTest::stopKeepsThePointsBefore_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("stop button") << false;
}

void SweepThreadTest::stopKeepsThePointsBefore() {
    QFETCH(bool, escape);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SweepGate gate(f, kGateBelow);
    ModalDriver driver;
    f.show();
    c.Button1->click();
    QVERIFY(WaitForPoints(f, kPointsBeforeGate));
    if (escape)
        QTest::keyClick(&forms.progress(), Qt::Key_Escape);
    else
        QTest::mouseClick(Named<QPushButton>(forms.progress(), "StopButton"), Qt::LeftButton);
    gate.Open();
    QVERIFY(WaitForSweep(f));

    // Ended as an error at a point ends a sweep, without a message: the
    // points before the stop held and drawn, DataState 0, no progress window.
    const StateRecord &s = f.state();
    QVERIFY2(s.PointCount >= kPointsBeforeGate && s.PointCount < kFullSweepPoints,
             qPrintable(QString::number(s.PointCount)));
    QCOMPARE(static_cast<int>(s.Results.size()), s.PointCount);
    QCOMPARE(s.DataState, HeldData::None);
    QVERIFY(!forms.progress().isVisible());
    QVERIFY(driver.seen.empty());
    const ResultSeries full = SweepWithoutWindow(s);
    QVERIFY(std::equal(s.Results.begin(), s.Results.end(), full.begin()));
    for (ui::ChartPanel *chart : {c.Chart1, c.Chart2, c.Chart3})
        QCOMPARE(chart->heldPoints().size(), s.PointCount);
    // The kept points are results: a new Execute asks before it starts afresh.
    driver.Then(ModalDriver::Click(QMessageBox::Yes));
    Click(c.Button1);
    QCOMPARE(driver.seen.size(), std::size_t(1));
    QCOMPARE(f.state().PointCount, kFullSweepPoints);
    QCOMPARE(f.state().DataState, HeldData::Results);
}

void SweepThreadTest::inputDuringSweepIsDropped_data() {
    QTest::addColumn<int>("action");
    for (std::size_t i = 0; i < std::size(kActions); ++i)
        QTest::newRow(kActions[i].name) << static_cast<int>(i);
}

void SweepThreadTest::inputDuringSweepIsDropped() {
    QFETCH(int, action);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SweepGate gate(f, kGateBelow);
    ModalDriver driver;
    f.show();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    c.Button1->click();
    QVERIFY(WaitForPoints(f, kPointsBeforeGate));

    kActions[action].act(forms);
    QCoreApplication::processEvents();
    gate.Open();
    QVERIFY(WaitForSweep(f));
    // Whatever was left for later would run now.
    QTest::qWait(50);

    QVERIFY(!f.sweeping());
    QCOMPARE(f.state().PointCount, kFullSweepPoints);
    QCOMPARE(f.state().DataState, HeldData::Results);
    QCOMPARE(c.Chart2->heldPoints().size(), kFullSweepPoints);
    QCOMPARE(c.Edit1->text(), QStringLiteral("39"));
    QCOMPARE(c.Edit5->text(), QStringLiteral("1E16"));
    QVERIFY(c.Memo2->toPlainText().isEmpty());
    QVERIFY2(driver.seen.empty(),
             qPrintable(driver.seen.empty() ? QString() : driver.seen.front().className));
}

void SweepThreadTest::closingDuringSweepEndsBoth() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SweepGate gate(f, kGateBelow);
    f.show();
    bool closedWhileSweeping = false;
    QTimer::singleShot(0, &f, [&] {
        c.Button1->click();
        if (!WaitForPoints(f, kPointsBeforeGate)) return;
        closedWhileSweeping = f.sweeping();
        f.close();
    });
    QTimer::singleShot(kWaitMs, qApp, [] { QCoreApplication::exit(1); }); // a hang fails
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(closedWhileSweeping);
    QVERIFY(!f.isVisible());
    // The sweep was told to stop: once its held point is let go it ends
    // without computing the rest.
    gate.Open();
    QVERIFY(WaitForSweep(f));
    QVERIFY(f.state().PointCount < kFullSweepPoints);
    QCOMPARE(f.state().DataState, HeldData::None);
}

void SweepThreadTest::stopBeforeTheFirstPointLeavesTheState() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    Click(c.Button1);
    const StateRecord before = f.state();
    QVERIFY(before.InvTemp != 0 && before.EFeV != 0);

    // Every temperature held at the gate: the stop comes before any point.
    SweepGate gate(f, std::numeric_limits<double>::infinity());
    ModalDriver driver;
    driver.Then(ModalDriver::Click(QMessageBox::Yes));
    c.Button1->click();
    QTRY_VERIFY_WITH_TIMEOUT(forms.progress().isVisible(), kWaitMs);
    QTest::mouseClick(Named<QPushButton>(forms.progress(), "StopButton"), Qt::LeftButton);
    gate.Open();
    QVERIFY(WaitForSweep(f));

    const StateRecord &s = f.state();
    QCOMPARE(s.PointCount, 0);
    QCOMPARE(s.EFeV, before.EFeV);
    QCOMPARE(s.ElectronDensity, before.ElectronDensity);
    QCOMPARE(s.InvTemp, before.InvTemp);
}

void SweepThreadTest::stoppedPointsAreAskedAbout_data() {
    QTest::addColumn<int>("key"); // Ctrl+O or Ctrl+Q; 0 for a click on 実行
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes"); // typed "y", else No clicked
    const QString discard = QString::fromUtf8(msg::kDiscardQuestion);
    const QString quit = QString::fromUtf8(msg::kQuitUnsavedQuestion);
    QTest::newRow("実行, No") << 0 << discard << false;
    QTest::newRow("実行, y") << 0 << discard << true;
    QTest::newRow("Ctrl+O, No") << int(Qt::Key_O) << discard << false;
    QTest::newRow("Ctrl+O, y") << int(Qt::Key_O) << discard << true;
    QTest::newRow("Ctrl+Q, No") << int(Qt::Key_Q) << quit << false;
    QTest::newRow("Ctrl+Q, y") << int(Qt::Key_Q) << quit << true;
}

// The points a stop keeps are results: the actions that would lose them
// ask as they do after a finished sweep, and the "y" that answers goes no
// further (not into the file dialog's name).
void SweepThreadTest::stoppedPointsAreAskedAbout() {
    QFETCH(int, key);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SweepGate gate(f, kGateBelow);
    f.show();
    c.Button1->click();
    QVERIFY(WaitForPoints(f, kPointsBeforeGate));
    QTest::mouseClick(Named<QPushButton>(forms.progress(), "StopButton"), Qt::LeftButton);
    gate.Open();
    QVERIFY(WaitForSweep(f));
    const int kept = f.state().PointCount;
    QVERIFY(kept >= kPointsBeforeGate && kept < kFullSweepPoints);

    ModalDriver driver;
    driver.Then(yes ? ModalDriver::Answer([](QWidget *box) { QTest::keyClick(box, Qt::Key_Y); })
                    : ModalDriver::Click(QMessageBox::No));
    QString typedName = QStringLiteral("(no file dialog)");
    if (yes && key == Qt::Key_O)
        driver.Then([&typedName](QWidget *w) {
            typedName = Named<QLineEdit>(*w, "fileNameEdit")->text();
            qobject_cast<QDialog *>(w)->reject();
        });
    // The keys' actions (tst_keyboard binds the keys to them).
    if (key == 0)
        Click(c.Button1);
    else
        (key == Qt::Key_O ? c.Open1 : c.Quit1)->trigger();
    QTRY_VERIFY(!driver.answersLeft());
    QVERIFY(WaitForSweep(f));
    QTest::qWait(50);

    QVERIFY(!driver.seen.empty());
    QCOMPARE(driver.seen.front().text, question);
    QCOMPARE(f.isVisible(), !(yes && key == Qt::Key_Q));
    if (!yes) {
        QCOMPARE(driver.seen.size(), std::size_t(1));
        QCOMPARE(f.state().PointCount, kept);
        QCOMPARE(c.Chart2->heldPoints().size(), kept);
    } else if (key == 0) {
        QCOMPARE(f.state().PointCount, kFullSweepPoints);
    } else if (key == Qt::Key_O) {
        QCOMPARE(driver.seen.size(), std::size_t(2));
        QCOMPARE(typedName, QString());
        QCOMPARE(f.state().PointCount, 0);
    }
}

TESSMAR_UI_TEST(tst_sweepthread, SweepThreadTest)
#include "tst_sweepthread.moc"
