// A ".dat" file dropped on the main window opens as File > Open would open
// it, with the discard question first; other drops are left alone.
#include <QComboBox>
#include <QDropEvent>
#include <QLineSeries>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "ChartTestSupport.h"
#include "Messages.h"
#include "ModalDriver.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// Drags the files over the widget and drops them there; whether the drop was taken.
bool DropFiles(QWidget *target, const QStringList &paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

QWidget *Target(ui::TForm1 &f, const QString &name) {
    const MainControls c(f);
    if (name == QLatin1String("window")) return &f;
    if (name == QLatin1String("Edit1")) return c.Edit1;
    if (name == QLatin1String("Memo2")) return c.Memo2->viewport();
    return c.Chart1->viewport();
}

} // namespace

class DropTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void dropOpensTheFile_data();
    void dropOpensTheFile();
    void discardQuestionFirst_data();
    void discardQuestionFirst();
    void otherDropsAreLeftAlone();
    void missingFileGetsOpensMessage();

  private:
    QString path_;
    QTemporaryDir dir_;
};

void DropTest::initTestCase() {
    path_ = dir_.filePath(QStringLiteral("dropped.DAT"));
    QVERIFY(WriteResultFile(path_, {{300, 0.5, 1e16, 2500}, {100, 0.3, 5e15, 1e3}}));
}

void DropTest::dropOpensTheFile_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << "window";
    QTest::newRow("edit box, which would take the path as text") << "Edit1";
    QTest::newRow("readout table") << "Memo2";
    QTest::newRow("chart") << "Chart1";
}

void DropTest::dropOpensTheFile() {
    QFETCH(QString, target);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    c.Edit9->setText(QStringLiteral("123"));
    c.ComboBox1->setCurrentIndex(0);
    ModalDriver driver;
    QVERIFY(DropFiles(Target(f, target), {dir_.filePath("notes.txt"), path_}));
    QTRY_COMPARE(f.state().DataState, HeldData::Results);
    QCOMPARE(f.state().PointCount, 2);
    QCOMPARE(c.Edit1->text(), QStringLiteral("39"));
    QCOMPARE(c.Edit9->text(), QStringLiteral("10"));
    QCOMPARE(c.ComboBox1->currentIndex(), 1);
    QCOMPARE(c.Chart2->series()->count(), 2);
    QVERIFY(driver.seen.empty()); // nothing held: no question
}

void DropTest::discardQuestionFirst_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes loads the file") << true;
    QTest::newRow("No keeps the results") << false;
}

void DropTest::discardQuestionFirst() {
    QFETCH(bool, yes);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    c.Edit9->setText(QStringLiteral("690"));
    c.ComboBox1->setCurrentIndex(3);
    Click(c.Button1);
    ModalDriver driver;
    driver.Then(ModalDriver::Click(yes ? QMessageBox::Yes : QMessageBox::No));
    QVERIFY(DropFiles(&f, {path_}));
    QTRY_VERIFY(!driver.answersLeft());
    QCOMPARE(driver.seen.size(), std::size_t(1));
    QCOMPARE(driver.seen[0].text, QString::fromUtf8(msg::kDiscardQuestion));
    QCOMPARE(f.state().PointCount, yes ? 2 : 11);
    QCOMPARE(c.Chart1->series()->count(), yes ? 2 : 11);
    QCOMPARE(c.Edit9->text(), yes ? QStringLiteral("10") : QStringLiteral("690"));
}

void DropTest::otherDropsAreLeftAlone() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    ModalDriver driver;
    QVERIFY(!DropFiles(&f, {dir_.filePath("notes.txt")}));
    QTest::qWait(20);
    QCOMPARE(f.state().DataState, HeldData::None);
    QVERIFY(driver.seen.empty());
}

void DropTest::missingFileGetsOpensMessage() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    ModalDriver driver;
    driver.Then(ModalDriver::Click(QMessageBox::Ok));
    QVERIFY(DropFiles(&f, {dir_.filePath("gone.dat")}));
    QTRY_VERIFY(!driver.answersLeft());
    QCOMPARE(driver.seen[0].text, QString::fromUtf8(msg::kFileError));
    QCOMPARE(driver.seen[0].title, QString::fromUtf8(msg::kCaptionFileError));
    QCOMPARE(f.state().DataState, HeldData::None);
}

TESSMAR_UI_TEST(tst_drop, DropTest)
#include "tst_drop.moc"
