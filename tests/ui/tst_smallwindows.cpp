// The progress window and the About box.
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>

#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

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

void SmallWindowsTest::progressWindowLayout() {
    Forms forms;
    ui::TForm2 &w = *ui::Form2;
    QCOMPARE(w.windowTitle(), QStringLiteral("パラメータ"));
    QCOMPARE(w.pos(), QPoint(413, 301));
    QCOMPARE(w.Label1->text(), QStringLiteral("計算中"));
    QCOMPARE(w.Label1->pos(), QPoint(128, 24));
    QCOMPARE(w.ProgressBar1->geometry(), QRect(16, 64, 265, 16));
    QVERIFY(!w.ProgressBar1->isTextVisible());
    QCOMPARE(w.ProgressBar1->minimum(), 0);
    QCOMPARE(w.ProgressBar1->maximum(), 100);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.isModal());
}

void SmallWindowsTest::progressWindowHasNoCaptionButtons() {
    Forms forms;
    const Qt::WindowFlags flags = ui::Form2->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType button :
         {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowStaysOnTopHint})
        QVERIFY(!flags.testFlag(button));
}

void SmallWindowsTest::progressWindowCannotBeClosed() {
    Forms forms;
    ui::Form2->show();
    QVERIFY(!ui::Form2->close());
    QVERIFY(ui::Form2->isVisible());
    ui::Form2->hide();
    QVERIFY(!ui::Form2->isVisible());
}

void SmallWindowsTest::progressShowAndPaint() {
    Forms forms;
    ui::Form2->ShowAndPaint();
    QVERIFY(ui::Form2->isVisible());
    QVERIFY(ui::Form2->windowHandle()->isExposed());
    ui::Form2->hide();
}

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
    auto *l = ui::AboutBox->Panel1->findChild<QLabel *>(label);
    QVERIFY(l);
    QCOMPARE(l->text(), text);
    QCOMPARE(l->pos(), position);
    // Nothing of the text is cut off by the panel.
    QVERIFY2(l->geometry().right() < ui::AboutBox->Panel1->width(), qPrintable(label));
}

void SmallWindowsTest::aboutBoxFrame() {
    Forms forms;
    ui::TAboutBox &box = *ui::AboutBox;
    QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
    QCOMPARE(box.size(), QSize(298, 213));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QVERIFY(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 281, 161));
    QCOMPARE(box.ProgramIcon->geometry(), QRect(8, 8, 65, 57));
    QVERIFY(!box.ProgramIcon->pixmap().isNull());
    QCOMPARE(box.ProgramIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(box.OKButton->geometry(), QRect(111, 180, 75, 25));
    QVERIFY(box.OKButton->isDefault());
    QVERIFY(!box.Copyright->text().isEmpty());
    QVERIFY(box.Copyright->geometry().right() < box.Panel1->width());
    QVERIFY(!box.Copyright->toolTip().isEmpty());
}

void SmallWindowsTest::aboutOpenedTwiceIsOneBox() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    f.show();
    f.About1->trigger();
    f.About1->trigger();
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("バージョン情報")) ++visible;
    QCOMPARE(visible, 1);
    QVERIFY(ui::AboutBox->isVisible());
    QVERIFY(!ui::AboutBox->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // The main window stays usable while the box is open.
    QVERIFY(f.isEnabled());
}

void SmallWindowsTest::aboutBoxCentredFirstThenWhereLeft() {
    Forms forms;
    ui::TAboutBox &box = *ui::AboutBox;
    forms.main().About1->trigger();
    const QRect screen = box.screen()->geometry();
    const QSize outer = box.frameGeometry().size();
    QCOMPARE(box.pos(), QPoint(std::max(0, (screen.width() - outer.width()) / 2),
                               std::max(0, (screen.height() - outer.height()) / 2)));
    box.move(20, 30);
    Click(box.OKButton);
    QVERIFY(!box.isVisible());
    forms.main().About1->trigger();
    QCOMPARE(box.pos(), QPoint(20, 30));
}

void SmallWindowsTest::aboutBoxKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void SmallWindowsTest::aboutBoxKeys() {
    QFETCH(int, key);
    QFETCH(bool, closes);
    Forms forms;
    forms.main().About1->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(ui::AboutBox));
    QTest::keyClick(ui::AboutBox, Qt::Key(key));
    QCOMPARE(ui::AboutBox->isVisible(), !closes);
}

void SmallWindowsTest::onlyTheMainWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("sweepFirst");
    QTest::addColumn<bool>("aboutStaysOpen");
    QTest::addColumn<bool>("progressLeftShown");
    QTest::newRow("About box closed first") << false << false << false;
    QTest::newRow("About box still open") << false << true << false;
    QTest::newRow("after a sweep") << true << false << false;
    QTest::newRow("progress window left on screen") << true << true << true;
}

void SmallWindowsTest::onlyTheMainWindowEndsTheProgram() {
    QFETCH(bool, sweepFirst);
    QFETCH(bool, aboutStaysOpen);
    QFETCH(bool, progressLeftShown);
    Forms forms;
    ui::TForm1 &f = forms.main();
    f.show();
    if (sweepFirst) {
        f.Edit9->setText(QStringLiteral("699"));
        Click(f.Button1); // the progress window has been shown and hidden
    }
    f.About1->trigger();
    if (progressLeftShown) ui::Form2->show();
    // Closing the About box leaves the event loop running; closing the main
    // window ends it, whatever else is on the screen or has been.
    bool runningBeforeMainClosed = false;
    if (!aboutStaysOpen) QTimer::singleShot(0, ui::AboutBox, &QWidget::close);
    QTimer::singleShot(50, &f, [&] {
        runningBeforeMainClosed = true;
        f.close();
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(1); }); // a hang fails, not waits
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(runningBeforeMainClosed);
    QVERIFY(!f.isVisible());
}

QTEST_MAIN(SmallWindowsTest)
#include "tst_smallwindows.moc"
