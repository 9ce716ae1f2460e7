// Result files drawn for comparison: a curve of their own on each chart
// with a legend of file names, kept apart from the held results, kept by
// Clear, removed all at once, and refused with Open's messages when broken.
#include <QComboBox>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTemporaryDir>

#include "ChartHover.h"
#include "ChartTestSupport.h"
#include "ModalDriver.h"
#include "Overlays.h"
#include "ResultFile.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

// Drives the sweep through the controls, as a user would, so the results reach the charts by the
// program's own path. Callers rely on it leaving eleven points in each chart's held curve.
void ShortSweep(ui::TForm1 &f) {
    const MainControls c(f);
    c.Edit9->setText(QStringLiteral("690"));
    c.ComboBox1->setCurrentIndex(3);
    Click(c.Button1);
}

// The panels belong to the form, so the list must not be used after the Forms object that owns it
// is gone.
QList<ui::ChartPanel *> Charts(ui::TForm1 &f) {
    const MainControls c(f);
    return {c.Chart1, c.Chart2, c.Chart3};
}

// Chooses several files in the open dialog, as a user would select them.
ModalDriver::Answer ChooseFiles(const QString &folder, const QStringList &names) {
    // Folder and names are captured by value because the answer runs later, once a dialog is open,
    // when the arguments of ChooseFiles no longer exist.
    return [folder, names](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        // Inside the lambda a failed check returns from the lambda alone; the test function itself
        // carries on after it.
        QVERIFY2(dialog, "expected a file dialog");
        dialog->setDirectory(folder);
        // Several names go into the dialog as one string with each name quoted: ref.dat and
        // other.dat become "ref.dat" "other.dat".
        const QString several = '"' + names.join(QStringLiteral("\" \"")) + '"';
        dialog->selectFile(several);
        ModalDriver::TypeName(*dialog, several);
        // QFileDialog makes accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so the file dialog's own accept() still runs.
        static_cast<QDialog *>(dialog)->accept();
    };
}

// Asks the legend for the markers of the held series only, so a reference curve's entry cannot
// satisfy the check. The empty test comes first because front() needs an element.
bool OwnSeriesInLegend(ui::ChartPanel &chart) {
    const auto markers = chart.chart()->legend()->markers(chart.series());
    return !markers.isEmpty() && markers.front()->isVisible();
}

} // namespace

// The result files are written once into dir_ and then only read by the tests, while each test
// builds its own Forms. The temporary directory goes away with the test object.
class OverlaysTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void overlayFromASavedFile();
    void severalFilesInColoursOfTheirOwn();
    void readoutKeepsToTheHeldResults();
    void brokenFileGetsOpensMessagesAndAddsNothing_data();
    void brokenFileGetsOpensMessagesAndAddsNothing();

  private:
    QString FixturePath(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

// Qt Test runs this before the other slots and skips them if it fails, so the tests can count on
// these files being there.
void OverlaysTest::initTestCase() {
    // 700 K and then 690 .. 694 K: five of them at or above 10 K are drawn; 5 K is not.
    QVERIFY(WriteResultFile(FixturePath("ref.dat"), {{700, 0.48, 2e16, 1e16},
                                                     {694, 0.47, 1.9e16, 0.9e16},
                                                     {692, 0.46, 1.8e16, 0.8e16},
                                                     {690, 0.45, 1.7e16, 0.7e16},
                                                     {5, 0.04, 1e5, 1e-300}}));
    // Both temperatures lie below the drawn ones of ref.dat, so this file reaches further along
    // the 1000/T axis: 1000/600 is about 1.667, against 1000/690, about 1.449.
    QVERIFY(WriteResultFile(FixturePath("other.dat"),
                            {{650, 0.4, 1e16, 1e15}, {600, 0.38, 1e16, 1e14}}));
    // Text stands on the third line where a number is expected, so reading fails before any data
    // row.
    QFile bad(FixturePath("bad-header.dat"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("2\r\n39\r\nabc\r\n");
    // Closing flushes the buffered bytes, so the whole file is on disk before a test opens it.
    bad.close();
    // Refused by its size alone: a sparse file, nothing of it is read.
    QFile large(FixturePath("too-large.dat"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that must be refused. The cast makes the sum a
    // signed 64-bit value, the type resize() takes.
    QVERIFY(large.resize(static_cast<qint64>(kLargestResultFileBytes) + 1));
    // Every line here is numeric, unlike bad-header.dat, so reading gets as far as the data and
    // then finds a single row of four values.
    QFile shortRows(FixturePath("short.dat"));
    QVERIFY(shortRows.open(QIODevice::WriteOnly));
    shortRows.write("2\n39\n0\n0\n0\n1e+16\n0\n0\n0\n10\n700\n0.1\n1\n700 0.48 2e16 1e16\n");
    shortRows.close();
}

// One form goes through the whole life of an overlay: sweep, add, clear, sweep again, remove. The
// steps depend on each other, since the later counts assume the overlay added first is still
// there.
void OverlaysTest::overlayFromASavedFile() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    ShortSweep(f);
    c.Edit11->setText(QStringLiteral("690"));
    Click(c.Button2); // the readout table
    // A copy rather than a reference, because f.state() is read again after the file is added and
    // compared with this record.
    const StateRecord before = f.state();
    const QString memo = c.Memo2->toPlainText();

    ModalDriver driver;
    // The answer has to be queued before the trigger, which does not return until the modal dialog
    // is dismissed. A single dialog seen afterwards also shows that no message box followed it.
    driver.Then(ModalDriver::ChooseFile(FixturePath("ref.dat")));
    c.AddOverlay1->trigger();
    QCOMPARE(driver.seen.size(), std::size_t(1));

    for (ui::ChartPanel *chart : Charts(f)) {
        // The held curve and the reference curve are both in the chart, while referenceSeries()
        // lists the second alone.
        QCOMPARE(chart->chart()->series().size(), 2);
        QCOMPARE(chart->referenceSeries().size(), 1);
        QLineSeries *reference = chart->referenceSeries().front();
        QCOMPARE(reference->name(), QStringLiteral("ref.dat"));
        // The file's five rows give four points: 700, 694, 692 and 690 K are drawn and the 5 K row
        // is left out.
        QCOMPARE(reference->count(), 4);
        QVERIFY(reference->pen().color() != QColor(Qt::red));
        // The horizontal value is 1000/T, so the first row, at 700 K, lies at about 1.4286. Points
        // keep the order of the rows.
        QCOMPARE(reference->points().front().x(), 1000.0 / 700);
        QVERIFY(chart->chart()->legend()->isVisible());
        // The held results have their entry beside the compared file's.
        QVERIFY(OwnSeriesInLegend(*chart));
        QCOMPARE(chart->series()->name(), QStringLiteral("現在の結果"));
        QCOMPARE(chart->series()->count(), 11);
    }
    // The second chart draws the third value of a row. The last point being 1.7e16 shows that the
    // curve ends with the 690 K row and not with the 5 K one, whose value is 1e5.
    QCOMPARE(c.Chart2->referenceSeries().front()->points().back().y(), 1.7e16);
    // Nothing held has changed.
    QVERIFY(f.state().Results == before.Results);
    QCOMPARE(f.state().PointCount, before.PointCount);
    QCOMPARE(f.state().DataState, before.DataState);
    QCOMPARE(f.state().Ed1, before.Ed1);
    QCOMPARE(f.state().TempStart, before.TempStart);
    QCOMPARE(c.Memo2->toPlainText(), memo);
    // Still the text typed by ShortSweep: adding a file for comparison does not touch this input.
    QCOMPARE(c.Edit9->text(), QStringLiteral("690"));

    // Clear empties the held results only.
    Click(c.Button3);
    // The held series stays in the chart with no points, whereas the reference curve keeps its
    // four and the legend remains for it.
    for (ui::ChartPanel *chart : Charts(f)) {
        QCOMPARE(chart->series()->count(), 0);
        QCOMPARE(chart->referenceSeries().size(), 1);
        QCOMPARE(chart->referenceSeries().front()->count(), 4);
        QVERIFY(chart->chart()->legend()->isVisible());
    }
    // A new sweep keeps them too.
    ShortSweep(f);
    QCOMPARE(c.Chart1->referenceSeries().size(), 1);

    // Removal takes the reference series out of the charts instead of emptying them, so one series
    // is left and the legend goes. The eleven points of the second sweep must survive.
    c.ClearOverlays1->trigger();
    for (ui::ChartPanel *chart : Charts(f)) {
        QCOMPARE(chart->chart()->series().size(), 1);
        QVERIFY(chart->referenceSeries().isEmpty());
        QVERIFY(!chart->chart()->legend()->isVisible());
        QCOMPARE(chart->series()->count(), 11);
    }
}

// No sweep is run here, so whatever the charts show comes from the two files, both picked in one
// dialog.
void OverlaysTest::severalFilesInColoursOfTheirOwn() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();
    ModalDriver driver;
    driver.Then(ChooseFiles(dir_.path(), {"ref.dat", "other.dat"}));
    c.AddOverlay1->trigger();
    for (ui::ChartPanel *chart : Charts(f)) {
        QStringList names;
        QList<QColor> colours;
        for (QLineSeries *line : chart->referenceSeries()) {
            names << line->name();
            colours << line->pen().color();
        }
        // Sorting makes the name check independent of the order in which the files were added. The
        // colours stay unsorted, as they only have to differ.
        names.sort();
        QCOMPARE(names, (QStringList{"other.dat", "ref.dat"}));
        // Indexing two colours relies on the name comparison above, which leaves the function
        // unless there are exactly two curves.
        QVERIFY(colours[0] != colours[1]);
    }
    // With nothing held, the axes take in the reference curves.
    QVERIFY(c.Chart1->horizontalScale().min <= 1000.0 / 700);
    // The scale has to span both files: the low end, about 1.429, comes from ref.dat at 700 K and
    // the high end, about 1.667, from other.dat at 600 K.
    QVERIFY(c.Chart1->horizontalScale().max >= 1000.0 / 600);
    QCOMPARE(f.state().DataState, HeldData::None);
    // Counts files and not curves: two files put six curves on the three charts.
    QCOMPARE(f.overlays().count(), std::size_t(2));
}

void OverlaysTest::readoutKeepsToTheHeldResults() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    // Added directly, without a dialog, and with no sweep run, so the reference curve is the only
    // one with points.
    f.overlays().AddFile(FixturePath("ref.dat").toStdString());
    ui::ChartPanel &chart = ShowChart(f, 0);
    auto *hover = chart.findChild<ui::ChartHover *>();
    // Right on a reference point, with no results held: no readout.
    MoveMouse(chart, ViewportPosition(chart, {1000.0 / 694, 0.47}));
    // The pointer is on the 694 K row, at x = 1000/694, about 1.441, and y = 0.47. An empty text
    // shows that the readout ignores reference points.
    QVERIFY(hover->text().isEmpty());
}

// Each row names a file in dir_. Only missing.dat is not written by initTestCase, and the test
// tells that case apart by checking whether the file exists.
void OverlaysTest::brokenFileGetsOpensMessagesAndAddsNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << "missing.dat";
    QTest::newRow("header line not a number") << "bad-header.dat";
    QTest::newRow("fewer rows than announced") << "short.dat";
    QTest::newRow("larger than any result file") << "too-large.dat";
}

// The expected wording is not written down here. The file first goes through Open, whose message
// is recorded, and then through the overlay path, whose message must match in title, text and
// icon.
void OverlaysTest::brokenFileGetsOpensMessagesAndAddsNothing() {
    QFETCH(QString, name);
    const QString path = dir_.filePath(name);
    Forms forms;
    ui::TForm1 &f = forms.main();
    const MainControls &c = forms.controls();

    ModalDriver driver;
    if (QFile::exists(path)) {
        // Two answers for two dialogs in this order: the file dialog, then the message box that
        // reports the failure.
        driver.Then(ModalDriver::ChooseFile(path));
        driver.Then(ModalDriver::Click(QMessageBox::Ok));
        c.Open1->trigger();
        QCOMPARE(driver.seen.size(), std::size_t(2));
    } else {
        // The open dialog takes no missing name: the file went away after
        // it was chosen (or was dropped).
        driver.Then(ModalDriver::Click(QMessageBox::Ok));
        f.OpenDroppedFile(path.toStdString());
        QCOMPARE(driver.seen.size(), std::size_t(1));
    }
    // Copied because the overlay's message is added to the same list below and becomes its last
    // entry.
    const SeenModal opened = driver.seen.back();

    if (QFile::exists(path)) {
        driver.Then(ModalDriver::ChooseFile(path));
        driver.Then(ModalDriver::Click(QMessageBox::Ok));
        c.AddOverlay1->trigger();
    } else {
        // The dialog takes only files that exist: this one went away after
        // it was chosen.
        driver.Then(ModalDriver::Click(QMessageBox::Ok));
        f.overlays().AddFile(path.toStdString());
    }
    // Without this check a missing file that raised no second message would pass: the last dialog
    // seen would still be Open's, compared with itself.
    QVERIFY(!driver.answersLeft());
    const SeenModal overlaid = driver.seen.back();
    QCOMPARE(overlaid.className, QStringLiteral("QMessageBox"));
    QCOMPARE(overlaid.title, opened.title);
    QCOMPARE(overlaid.text, opened.text);
    QCOMPARE(overlaid.icon, opened.icon);
    for (ui::ChartPanel *chart : Charts(f)) {
        QVERIFY(chart->referenceSeries().isEmpty());
        QVERIFY(!chart->chart()->legend()->isVisible());
    }
    // A refused file must not be counted either, even though nothing was drawn for it.
    QCOMPARE(f.overlays().count(), std::size_t(0));
}

// The class with Q_OBJECT is defined in this .cpp file, so its generated .moc has to be included
// here for the test to link.
TESSMAR_UI_TEST(tst_overlays, OverlaysTest)
#include "tst_overlays.moc"
