// The progress window and the About box.
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

// Each test builds its own Forms and finds the child widgets by object name, so renaming a widget
// breaks these tests even if the window looks the same.
class SmallWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void progressWindowLayout();
    void progressWindowHasNoCaptionButtons();
    void progressWindowCannotBeClosed();
    void progressShowAndPaint();
    void aboutBoxTexts_data();
    void aboutBoxTexts();
    void aboutBoxFrame();
    void aboutOpenedTwiceIsOneBox();
    void aboutBoxCentredFirstThenWhereLeft();
    void aboutBoxKeys_data();
    void aboutBoxKeys();
    void onlyTheMainWindowEndsTheProgram_data();
    void onlyTheMainWindowEndsTheProgram();
};

// The window is examined without being shown. It has to come out of construction hidden and not
// modal, at its fixed place.
void SmallWindowsTest::progressWindowLayout() {
    Forms forms;
    ui::TForm2 &w = forms.progress();
    auto *label = Named<QLabel>(w, "Label1");
    auto *bar = Named<QProgressBar>(w, "ProgressBar1");
    QCOMPARE(w.windowTitle(), QStringLiteral("パラメータ"));
    QCOMPARE(w.pos(), QPoint(413, 301));
    QCOMPARE(label->text(), QStringLiteral("計算中"));
    QCOMPARE(label->pos(), QPoint(128, 24));
    QCOMPARE(bar->geometry(), QRect(16, 64, 265, 16));
    QVERIFY(!bar->isTextVisible());
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), 100);
    // The stop button overlaps neither of them and lies inside the window.
    auto *stop = Named<QPushButton>(w, "StopButton");
    QCOMPARE(stop->text(), QStringLiteral("中止"));
    QVERIFY(!stop->geometry().intersects(label->geometry()));
    QVERIFY(!stop->geometry().intersects(bar->geometry()));
    QVERIFY(w.rect().contains(stop->geometry()));
    QVERIFY(!w.isVisible());
    QVERIFY(!w.isModal());
}

// With CustomizeWindowHint the window system adds no default title bar buttons, so the hint must
// be set and each of the button flags must be absent.
void SmallWindowsTest::progressWindowHasNoCaptionButtons() {
    Forms forms;
    const Qt::WindowFlags flags = forms.progress().windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowStaysOnTopHint})
        QVERIFY(!flags.testFlag(button));
}

// close() returns false when the window ignores the close event. hide() sends no such event, which
// leaves the program a way to take the window down.
void SmallWindowsTest::progressWindowCannotBeClosed() {
    Forms forms;
    forms.progress().show();
    QVERIFY(!forms.progress().close());
    QVERIFY(forms.progress().isVisible());
    forms.progress().hide();
    QVERIFY(!forms.progress().isVisible());
}

void SmallWindowsTest::progressShowAndPaint() {
    Forms forms;
    forms.progress().ShowAndPaint();
    QVERIFY(forms.progress().isVisible());
    // Checked straight after the call, with no waiting here: ShowAndPaint must itself return only
    // when the window is exposed.
    QVERIFY(forms.progress().windowHandle()->isExposed());
    forms.progress().hide();
}

// The texts are compared exactly, including the full-width digits in the version and the
// full-width space that opens Label1. Positions are relative to the label's parent, not to the
// box.
void SmallWindowsTest::aboutBoxTexts_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("ProductName") << "ProductName"
                                 << "Tessmar" << QPoint(88, 16);
    QTest::newRow("Version") << "Version"
                             << "Version １．０１" << QPoint(88, 40);
    QTest::newRow("Comments") << "Comments"
                              << "Comments" << QPoint(8, 88);
    QTest::newRow("Label1") << "Label1"
                            << "　Vector関数を用いることによって、設定をより細かく"
                            << QPoint(8, 104);
    QTest::newRow("Label2") << "Label2"
                            << "できるようになりました。" << QPoint(8, 120);
    QTest::newRow("Label3") << "Label3"
                            << "保存データが変わった為、互換性はありません。" << QPoint(16, 136);
}

void SmallWindowsTest::aboutBoxTexts() {
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QPoint, position);
    Forms forms;
    // Searching below Panel1 rather than the whole box also checks that the label sits in the
    // panel. findChild gives null if it does not, hence the check before use.
    auto *l = Named<QFrame>(forms.about(), "Panel1")->findChild<QLabel *>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->pos(), position);
    // Nothing of the text is cut off by the panel.
    QVERIFY2(l->geometry().right() < Named<QFrame>(forms.about(), "Panel1")->width(),
             qPrintable(label));
}

void SmallWindowsTest::aboutBoxFrame() {
    Forms forms;
    ui::TAboutBox &box = forms.about();
    auto *panel = Named<QFrame>(box, "Panel1");
    auto *icon = Named<QLabel>(box, "ProgramIcon");
    auto *ok = Named<QPushButton>(box, "OKButton");
    auto *copyright = Named<QLabel>(box, "Copyright");
    QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(box.size(), QSize(298, 213));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(panel->geometry(), QRect(8, 8, 281, 161));
    QCOMPARE(icon->geometry(), QRect(8, 8, 65, 57));
    QVERIFY(!icon->pixmap().isNull());
    // The picture is 32 x 32 although its label is 65 x 57, so it must not be stretched to fill
    // the label.
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    QCOMPARE(ok->geometry(), QRect(111, 180, 75, 25));
    QVERIFY(ok->isDefault());
    QVERIFY(!copyright->text().isEmpty());
    // right() is the last pixel inside the rectangle, left + width - 1, so being less than the
    // panel's width means the label ends within it.
    QVERIFY(copyright->geometry().right() < panel->width());
    QVERIFY(!copyright->toolTip().isEmpty());
}

void SmallWindowsTest::aboutOpenedTwiceIsOneBox() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    f.show();
    c.About1->trigger();
    c.About1->trigger();
    int visible = 0;
    // Counts by title over all top-level widgets. Looking at forms.about() alone would not reveal
    // a second box made by the second trigger.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("バージョン情報")) ++visible;
    QCOMPARE(visible, 1);
    QVERIFY(forms.about().isVisible());
    QVERIFY(!forms.about().isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The main window stays usable while the box is open.
    QVERIFY(f.isEnabled());
}

// The first opening is compared with the centre of the screen. The box is then moved and closed
// with OK, and the second opening must keep the new place instead of centring again.
void SmallWindowsTest::aboutBoxCentredFirstThenWhereLeft() {
    Forms forms;
    ui::TAboutBox &box = forms.about();
    forms.controls().About1->trigger();
    const QRect screen = box.screen()->geometry();
    // Read after the box is open, because the decoration counts in the centring and its size is
    // not known earlier.
    const QSize outer = box.frameGeometry().size();
    // Half of the space left over on each axis. On a screen smaller than the box that would be
    // negative, so it stops at 0 and the title bar remains reachable.
    QCOMPARE(box.pos(), QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                               std::max(0, (screen.height() - outer.height()) / 2)));
    box.move(20, 30);
    Click(Named<QPushButton>(box, "OKButton"));
    QVERIFY(!box.isVisible());
    forms.controls().About1->trigger();
    QCOMPARE(box.pos(), QPoint(20, 30));
}

// The letter is the counterexample: it shows that the box closes for particular keys and not for
// just any key press.
void SmallWindowsTest::aboutBoxKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void SmallWindowsTest::aboutBoxKeys() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    Forms forms;
    forms.controls().About1->trigger();
    // The key is sent only once the box is really on the screen, as opening it may still be under
    // way when trigger() returns.
    QVERIFY(QTest::qWaitForWindowExposed(&forms.about()));
    QTest::keyClick(&forms.about(), Qt::Key(key));
    QCOMPARE(forms.about().isVisible(), !closes);
}

// The last row combines all three conditions: a sweep has run, the About box is open and the
// progress window is showing when the main window closes.
void SmallWindowsTest::onlyTheMainWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("sweepFirst");
    QTest::addColumn<bool>("aboutStaysOpen");
    QTest::addColumn<bool>("progressLeftShown");
    QTest::newRow("About box closed first") << false << false << false;
    QTest::newRow("About box still open") << false << true << false;
    QTest::newRow("after a sweep") << true << false << false;
    QTest::newRow("progress window left on screen") << true << true << true;
}

// Runs a real event loop and lets timers act as the user. A pass needs exit code 0, and the loop
// must still have been running when the main window was closed.
void SmallWindowsTest::onlyTheMainWindowEndsTheProgram() {
    QFETCH(bool, sweepFirst);
    QFETCH(bool, aboutStaysOpen);
    QFETCH(bool, progressLeftShown);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    f.show();
    if (sweepFirst) {
        c.Edit9->setText(QStringLiteral("699"));
        Click(c.Button1); // the progress window has been shown and hidden
    }
    c.About1->trigger();
    if (progressLeftShown) forms.progress().show();
    // Closing the About box leaves the event loop running; closing the main
    // window ends it, whatever else is on the screen or has been.
    bool runningBeforeMainClosed = false;
    // A zero timer fires once the loop is running, so the box is closed from within it and well
    // before the 50 ms step.
    if (!aboutStaysOpen) QTimer::singleShot(0, &forms.about(), &QWidget::close);
    // If closing the About box ended the loop, this would not run and the flag would stay false.
    // Capturing locals by reference works because exec() is called in this same function.
    QTimer::singleShot(50, &f, [&] {
        runningBeforeMainClosed = true;
        f.close();
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // a hang fails, not waits
    // The fallback timer leaves with code 1, so a loop that the main window fails to end shows up
    // here as a wrong exit code.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(runningBeforeMainClosed);
    QVERIFY(!f.isVisible());
}

TESSMAR_UI_TEST(tst_smallwindows, SmallWindowsTest)
#include "tst_smallwindows.moc"
