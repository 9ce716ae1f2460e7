// The user's actions on the main window, driven through its real controls:
// Execute, the discard question, Clear, the presets, the readout, and the
// boxes that checks and errors show.
#include <QComboBox>
#include <QLineSeries>
#include <QProgressBar>

#include "ChartPanel.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "Presets.h"
#include "Readout.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// A short sweep keeps the tests fast: 700 K down to 690 K in 1 K steps.
void SetShortSweep(ui::TForm1 &f, const QString &start = QStringLiteral("690")) {
    const MainControls c(f);
    c.Edit9->setText(start);
    c.Edit10->setText(QStringLiteral("700"));
    // Counted from zero, index 3 of the step list is 1 K. Both ends are included, so the default
    // 690 to 700 gives 11 points and 695 to 700 gives 6.
    c.ComboBox1->setCurrentIndex(3);
}

// Records what happens to the progress window.
class EventLog : public QObject {
  public:
    // The filter sees only what reaches the widget after this call, so a log has to be made before
    // the action under test. Declared after Forms, it also goes before the window it watches.
    explicit EventLog(QWidget *watched) { watched->installEventFilter(this); }
    QList<QEvent::Type> events;

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const auto type = event->type();
        // Moves, resizes and other events are left out, so that the first and last entries can be
        // compared with Show and Hide.
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Paint) events << type;
        // False passes the event on to the window. True would swallow it, and the window would not
        // handle its own show and paint events.
        return false;
    }
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. The column names and types there must match the QFETCH lines. Each test
// builds its own Forms, so no results, texts or answers carry over from one test or row to the
// next.
class HandlersTest : public QObject {
    Q_OBJECT

  private slots:
    void executeFillsTheCharts();
    void executeShowsAndHidesProgress();
    void discardQuestion_data();
    void discardQuestion();
    void clearEmptiesEverything();
    void presets_data();
    void presets();
    void readoutFillsMemo();
    void noDataMessage_data();
    void noDataMessage();
    void temperatureChecks_data();
    void temperatureChecks();
    void lettersInAField_data();
    void lettersInAField();
};

void HandlersTest::executeFillsTheCharts() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SetShortSweep(f);
    // The state is read straight after the click with no waiting, so the sweep has to be complete
    // when Click returns.
    Click(c.Button1);

    const StateRecord &s = f.state();
    // Results run from warm to cold with both end temperatures included: 700, 699 and so on down
    // to 690 makes 11.
    QCOMPARE(s.PointCount, 11);
    QCOMPARE(s.DataState, HeldData::Results);
    QCOMPARE(s.Results.front().T, 700.0);
    QCOMPARE(s.Results.back().T, 690.0);

    // Each chart is paired with a pointer to the member it plots, so one loop checks the three
    // curves, and two curves swapped between charts would fail.
    const std::pair<ui::ChartPanel *, double ResultPoint::*> charts[] = {
        {c.Chart1, &ResultPoint::EF}, {c.Chart2, &ResultPoint::n}, {c.Chart3, &ResultPoint::p}};
    for (const auto &[chart, value] : charts) {
        const QList<QPointF> points = chart->series()->points();
        QCOMPARE(points.size(), 11);
        // X ascending: the coldest point, the last computed, comes last.
        for (int i = 0; i < 11; ++i) {
            // The x value is 1000/T, about 1.4286 at 700 K and 1.4493 at 690 K. Falling
            // temperature therefore means rising x, and the same index serves both the series and
            // the results.
            QCOMPARE(points[i].x(), 1000.0 / s.Results[i].T);
            QCOMPARE(points[i].y(), s.Results[i].*value);
        }
    }
}

void HandlersTest::executeShowsAndHidesProgress() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    f.show();
    SetShortSweep(f);
    // The log is attached before the click so that the first Show is caught.
    EventLog log(&forms.progress());
    Click(c.Button1);

    // A window that was never shown would pass this check too, so the log has to prove that it
    // came up in between.
    QVERIFY(!forms.progress().isVisible());
    // Show, at least one Paint and Hide make three. The count also guards front() and back(),
    // which need a list that is not empty.
    QVERIFY(log.events.size() >= 3);
    QCOMPARE(log.events.front(), QEvent::Show);
    QCOMPARE(log.events.back(), QEvent::Hide);
    // Painted while shown, before the event loop ran again.
    QVERIFY(log.events.contains(QEvent::Paint));
    // Counting points, the bar is full once the last is in.
    QCOMPARE(forms.progress().maximum(), 11);
    // The window is hidden by now but still exists, so its last position can be read.
    QCOMPARE(forms.progress().position(), 11);
}

void HandlersTest::discardQuestion_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("points");
    // The point count tells which sweep is held: 695 to 700 gives 6 points, 690 to 700 gives 11.
    QTest::newRow("Yes runs the new sweep") << true << 6;
    QTest::newRow("No keeps the old results") << false << 11;
}

void HandlersTest::discardQuestion() {
    QFETCH(bool, yes);
    QFETCH(int, points);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SetShortSweep(f);
    Click(c.Button1);
    QCOMPARE(f.state().PointCount, 11);

    // Only the start changes, so that the second sweep differs from the first in its number of
    // points.
    SetShortSweep(f, QStringLiteral("695"));
    ModalDriver driver;
    // The answer is queued before the click, because a modal box holds up the click until someone
    // closes it.
    driver.Then(ModalDriver::Click(yes ? QMessageBox::Yes : QMessageBox::No));
    Click(c.Button1);

    // Exactly one box may appear, and front() below relies on there being one.
    QCOMPARE(driver.seen.size(), std::size_t(1));
    const SeenModal &box = driver.seen.front();
    QCOMPARE(box.text, QString::fromUtf8(msg::kDiscardQuestion));
    QCOMPARE(box.title, QString::fromUtf8(msg::kCaptionMessage));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons.size(), 2);
    // Qt's Japanese translation is loaded: the buttons speak Japanese.
    QVERIFY2(box.buttons.join(' ').contains(QStringLiteral("はい")),
             qPrintable(box.buttons.join(' ')));
    QVERIFY(box.buttons.join(' ').contains(QStringLiteral("いいえ")));

    QCOMPARE(f.state().ConfirmAnswer, yes ? DiscardAnswer::Yes : DiscardAnswer::No);
    QCOMPARE(f.state().PointCount, points);
    // The chart has to agree with the state: after No the old curve is still drawn, after Yes only
    // the new one and not both together.
    QCOMPARE(c.Chart2->series()->count(), points);
    QCOMPARE(f.state().DataState, HeldData::Results);
}

void HandlersTest::clearEmptiesEverything() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SetShortSweep(f);
    Click(c.Button1);
    // 700 K is a point of the sweep, so the readout has something to write. The check two lines
    // down makes sure that the memo really holds text before it is cleared.
    c.Edit11->setText(QStringLiteral("700"));
    Click(c.Button2);
    QVERIFY(!c.Memo2->toPlainText().isEmpty());

    // No answer is queued: Clear must not ask, even though results are held.
    ModalDriver driver;
    Click(c.Button3);
    QVERIFY(driver.seen.empty());
    for (ui::ChartPanel *chart : {c.Chart1, c.Chart2, c.Chart3}) {
        QCOMPARE(chart->series()->count(), 0);
        // The panel's held points are checked apart from the drawn series, since an empty series
        // alone would not show that they are gone too.
        QVERIFY(chart->heldPoints().isEmpty());
    }
    QVERIFY(c.Memo2->toPlainText().isEmpty());
    QCOMPARE(f.state().PointCount, 0);
    QCOMPARE(f.state().DataState, HeldData::None);
    QVERIFY(f.state().Results.empty());
}

void HandlersTest::presets_data() {
    QTest::addColumn<int>("preset");
    for (int n = 1; n <= 4; ++n)
        QTest::addRow("デフォルト%d", n) << n;
}

void HandlersTest::presets() {
    QFETCH(int, preset);
    Forms forms;
    const MainControls &c = forms.controls();
    // A filler in all eleven boxes tells a box that the preset wrote from one it left alone.
    for (int e = 1; e <= 11; ++e)
        c.EditBox(e)->setText(QStringLiteral("x"));
    QAction *items[] = {c.N2, c.N3, c.N4, c.N5};
    // Presets count from 1 and the array from 0, so preset 1 triggers N2 and preset 4 triggers N5.
    items[preset - 1]->trigger();

    const auto texts = PresetTexts(preset);
    for (int e = 1; e <= 8; ++e)
        QCOMPARE(c.EditBox(e)->text().toStdString(), texts[e - 1]);
    // The temperatures and the readout field are not presets.
    for (int e = 9; e <= 11; ++e)
        QCOMPARE(c.EditBox(e)->text(), QStringLiteral("x"));
}

void HandlersTest::readoutFillsMemo() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    SetShortSweep(f);
    Click(c.Button1);
    // Old text in the memo shows that the readout replaces it. If it were kept, there would be
    // more than seven lines and the header would not come first.
    c.Memo2->setPlainText(QStringLiteral("old text"));
    c.Edit11->setText(QStringLiteral("695"));
    Click(c.Button2);

    const QStringList lines = MemoLines(c);
    // One header and six rows, for 695 K up to 700 K.
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines[0].toStdString(), std::string(kReadoutHeader));
    // The chosen temperature first, then the warmer points up to 700 K.
    const StateRecord &s = f.state();
    for (int row = 0; row < 6; ++row) {
        // The results run from warm to cold and the memo from cold to warm. Row 0 takes Results[5]
        // at 695 K, and row 5 takes Results[0] at 700 K.
        const std::size_t i = static_cast<std::size_t>(5 - row);
        QCOMPARE(lines[row + 1].toStdString(), ReadoutRow(s.Results[i]));
    }
    // The rows above are compared with ReadoutRow's own output. These literals fix the order and
    // the padded temperature format independently of it.
    QVERIFY(lines[1].startsWith(QStringLiteral(" 695.00")));
    QVERIFY(lines[6].startsWith(QStringLiteral(" 700.00")));
}

void HandlersTest::noDataMessage_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("readout") << "Button2";
    QTest::newRow("save") << "Save1";
}

void HandlersTest::noDataMessage() {
    QFETCH(QString, action);
    Forms forms;
    const MainControls &c = forms.controls();
    ModalDriver driver;
    driver.Then(ModalDriver::Click(QMessageBox::Ok));
    // The form is fresh, with nothing calculated or opened, so both actions must end in the same
    // message.
    if (action == "Button2")
        Click(c.Button2);
    else
        c.Save1->trigger();
    QCOMPARE(driver.seen.size(), std::size_t(1));
    // The class name tells a message box from another dialog, such as one asking for a file name,
    // and the count of one shows that nothing else opened.
    QCOMPARE(driver.seen[0].className, QStringLiteral("QMessageBox"));
    QCOMPARE(driver.seen[0].text, QString::fromUtf8(msg::kNoData));
    QCOMPARE(driver.seen[0].title, QString::fromUtf8(msg::kCaptionMessage));
    QCOMPARE(driver.seen[0].icon, QMessageBox::NoIcon);
    QCOMPARE(driver.seen[0].buttons.size(), 1);
}

void HandlersTest::temperatureChecks_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("start above end") << "800"
                                     << "700" << msg::kBadTemperatureOrder;
    // -5 is below 700, so the order of the two temperatures is right and only the sign can be at
    // fault.
    QTest::newRow("negative start") << "-5"
                                    << "700" << msg::kNegativeTemperature;
}

void HandlersTest::temperatureChecks() {
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    c.Edit9->setText(start);
    c.Edit10->setText(end);
    EventLog log(&forms.progress());
    ModalDriver driver;
    driver.Then(ModalDriver::Click(QMessageBox::Ok));
    Click(c.Button1);

    QCOMPARE(driver.seen.size(), std::size_t(1));
    QCOMPARE(driver.seen[0].text, message);
    QCOMPARE(driver.seen[0].title, QString::fromUtf8(msg::kCaptionWarning));
    QCOMPARE(driver.seen[0].icon, QMessageBox::Critical);
    // The log is asked rather than isVisible(), which would miss a window that was shown briefly
    // and hidden again.
    QVERIFY(!log.events.contains(QEvent::Show));
    QCOMPARE(f.state().PointCount, 0);
}

void HandlersTest::lettersInAField_data() {
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted"); // as the error box quotes it
    QTest::newRow("Ed1") << 1 << "abc"
                         << "abc";
    // A valid number at the front is not enough: the whole text has to be a number.
    QTest::newRow("Nd1") << 5 << "1E16x"
                         << "1E16x";
    QTest::newRow("To") << 9 << "ten"
                        << "ten";
    // An empty field is an error as well, and is quoted as nothing between the two quote marks.
    QTest::newRow("empty Te") << 10 << ""
                              << "";
    // At most 100 characters, "…" where cut; control bytes written out.
    QTest::newRow("long text") << 1 << QString(150, QLatin1Char('7')) + QStringLiteral("x")
                               << QString(100, QLatin1Char('7')) + QStringLiteral("…");
    // 99 characters and a y make exactly 100, the longest text quoted whole. The y shows that the
    // last character survives.
    QTest::newRow("100 characters, not cut")
        << 2 << QString(99, QLatin1Char('x')) + "y" << QString(99, QLatin1Char('x')) + "y";
    // The tab becomes \x09 and the byte 1 becomes \x01, while the digits around them stay as they
    // are.
    QTest::newRow("control bytes")
        << 3 << QStringLiteral("1\t2\x01") << QStringLiteral("1\\x092\\x01");
    QTest::newRow("Japanese text") << 4 << QStringLiteral("三十九") << QStringLiteral("三十九");
}

void HandlersTest::lettersInAField() {
    QFETCH(int, edit);
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    // Only this one field is changed; the others keep the text that the form starts with.
    c.EditBox(edit)->setText(text);
    ModalDriver driver;
    driver.Then(ModalDriver::Click(QMessageBox::Ok));
    Click(c.Button1);

    QCOMPARE(driver.seen.size(), std::size_t(1));
    const SeenModal &box = driver.seen.front();
    QCOMPARE(box.text, QStringLiteral("'%1' は浮動小数点数ではありません.").arg(quoted));
    QCOMPARE(box.title, QStringLiteral("Tessmar"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons.size(), 1);
    QVERIFY(!forms.progress().isVisible());
    // The bad field has to stop the run before any point is stored.
    QCOMPARE(f.state().PointCount, 0);
    QCOMPARE(f.state().DataState, HeldData::None);
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below,
// after the class.
TESSMAR_UI_TEST(tst_handlers, HandlersTest)
#include "tst_handlers.moc"
