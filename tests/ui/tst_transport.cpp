// The transport pages and the guides' computation: the pages "移動度" and
// "抵抗率" with the engine's values at the points drawn, their note for a
// material without transport constants, measured Hall data as markers
// (R_H as the Hall density of its sign), the sample the guides are
// computed at, a failure of the engine told in the note over the charts,
// and the fit dialog's columns and transport constants.
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QThreadPool>
#include <cmath>

#include "FitDialog.h"
#include "GuideJob.h"
#include "InverseTemperature.h"
#include "ModalDriver.h"
#include "Overlays.h"
#include "PhysicsGuides.h"
#include "ResultGuides.h"
#include "ResultNote.h"
#include "SeriesDetails.h"
#include "SiliconModel.h"
#include "TransportPages.h"
#include "TransportTexts.h"
#include "UiTestRegistry.h"
#include "UiTestSupport.h"

using namespace tessmar;
using namespace tessmar::test;

namespace {

constexpr int kOneKelvinStep = 3;
// The chart holds doubles of the engine's long doubles.
constexpr double kDrawnTolerance = 1e-12;

// Preset 1 swept from 10 to 700 K in 1 K steps.
void SweepPreset1(Forms &forms) {
    const MainControls &c = forms.controls();
    c.N2->trigger();
    c.ComboBox1->setCurrentIndex(kOneKelvinStep);
    Click(c.Button1);
}

bool WriteText(const QString &path, const QByteArray &text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The marker series of a chart by name; null without one.
const QScatterSeries *Markers(const ui::ChartPanel &chart, const QString &name) {
    for (const QScatterSeries *series : chart.markerSeries())
        if (series->name() == name) return series;
    return nullptr;
}

const ResultPoint *PointAt(const StateRecord &state, double x) {
    for (const ResultPoint &point : state.Results)
        if (InverseTemperature(static_cast<double>(point.T)) == x) return &point;
    return nullptr;
}

bool Near(double drawn, long double engine) {
    return std::fabs(drawn - static_cast<double>(engine)) <=
           kDrawnTolerance * std::fabs(static_cast<double>(engine));
}

} // namespace

class TransportTest : public QObject {
    Q_OBJECT

  private slots:
    void guidesAreComputedAtThePointsDrawn();
    void aFailureOfTheEngineIsReported();
    void aNewerJobSupersedesAnOlder();
    void theGuidesNoteFollowsTheResultsNote();
    void materialWithoutTransportSaysSo();
    void siliconPagesShowTheEnginesValues();
    void measuredTransportAsMarkers_data();
    void measuredTransportAsMarkers();
    void fitDialogOffersTheColumnsAndConstants();
};

// A long sweep is sampled at the points the EF line draws, ends included;
// a short one is taken whole.
void TransportTest::guidesAreComputedAtThePointsDrawn() {
    StateRecord state;
    for (int i = 0; i < 20000; ++i)
        state.Results.push_back(ResultPoint{700 - i * 0.03, 0.5, 1e15, 1e5});
    const ui::GuideRequest request = ui::SampleGuides(state, 100);
    QVERIFY(request.sample.size() <= 4 * 100 + 2);
    QVERIFY(request.sample.size() >= 100);
    QCOMPARE(request.sample.front().T, state.Results.front().T);
    QCOMPARE(request.sample.back().T, state.Results.back().T);
    QCOMPARE(static_cast<double>(request.toK), state.Results.front().T);
    QCOMPARE(static_cast<double>(request.fromK), state.Results.back().T);

    state.Results.resize(300);
    QCOMPARE(ui::SampleGuides(state, 100).sample.size(), std::size_t(300));
}

// The engine cannot give the details at a temperature where the gap has
// closed: the drawing is empty and says why, the transport with it.
void TransportTest::aFailureOfTheEngineIsReported() {
    StateRecord state;
    state.Model.solver = SolverKind::Accurate;
    state.Model.material = *physics::FindBuiltinMaterial("si");
    state.Results.push_back(ResultPoint{1e7, 0.5, 1e15, 1e5});
    state.Results.push_back(ResultPoint{300, 0.5, 1e15, 1e5});
    const ui::GuideDrawing d = ui::ComputeGuides(ui::SampleGuides(state));
    QVERIFY(!d.failure.isEmpty());
    QVERIFY(d.ef.isEmpty() && d.marks.isEmpty() && d.ionisation.isEmpty());
    QCOMPARE(d.transport.failure, d.failure);
    QVERIFY(d.transport.electronMobility.isEmpty());
}

// Of two jobs started one after the other only the later one's drawing is
// handed over; a job forgotten hands over nothing.
void TransportTest::aNewerJobSupersedesAnOlder() {
    StateRecord failing;
    failing.Model.solver = SolverKind::Accurate;
    failing.Model.material = *physics::FindBuiltinMaterial("si");
    failing.Results.push_back(ResultPoint{1e7, 0.5, 1e15, 1e5});
    StateRecord good;
    good.Results.push_back(ResultPoint{300, 0.5, 1e15, 1e5});
    QList<QString> handed;
    ui::GuideJob job([&](const ui::GuideDrawing &d) { handed << d.failure; }, nullptr);
    job.Start(ui::SampleGuides(failing));
    job.Start(ui::SampleGuides(good));
    QVERIFY(job.pending());
    job.WaitUntilDone();
    // The older job has ended too by now or soon after; its drawing is dropped.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(handed, QList<QString>{QString()});

    job.Start(ui::SampleGuides(failing));
    job.Forget();
    QVERIFY(!job.pending());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(handed.size(), qsizetype(1));
}

void TransportTest::theGuidesNoteFollowsTheResultsNote() {
    Forms forms;
    auto *note = Named<ui::ResultNote>(forms.main(), "ResultNote1");
    note->ShowGuidesNote(QStringLiteral("guides"));
    QCOMPARE(note->text(), QStringLiteral("guides"));
    note->Show("undecided");
    QCOMPARE(note->text(), QStringLiteral("undecided\nguides"));
    note->ShowGuidesNote({});
    QCOMPARE(note->text(), QStringLiteral("undecided"));
}

void TransportTest::materialWithoutTransportSaysSo() {
    Forms forms;
    ui::TransportPages &pages = forms.main().guides().transport();
    QCOMPARE(pages.note(), QString::fromUtf8(ui::texts::kNoResultsYet));
    SweepPreset1(forms);
    QVERIFY(!forms.main().state().Results.empty());
    QCOMPARE(pages.note(), QString::fromUtf8(ui::texts::kNoTransportData));
    QVERIFY(pages.mobility().heldPoints().isEmpty());
    QVERIFY(pages.resistivity().heldPoints().isEmpty());
    QVERIFY(forms.main().guides().failure().isEmpty());
}

// μn, μp, μH and ρ at a point drawn are the engine's at that point.
void TransportTest::siliconPagesShowTheEnginesValues() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    ModalDriver driver;
    ChooseSilicon(f, driver);
    SweepPreset1(forms);
    ui::TransportPages &pages = f.guides().transport();
    QVERIFY2(pages.note().isEmpty(), qPrintable(pages.note()));
    const QList<QPointF> &electrons = pages.mobility().heldPoints();
    QCOMPARE(electrons.size(), qsizetype(f.state().Results.size()));
    const QList<ui::ReferenceCurve> &others = pages.mobility().content().referenceCurves();
    QCOMPARE(others.size(), qsizetype(2));
    QCOMPARE(others[0].name, QString::fromUtf8(ui::texts::kHoleMobility));
    QCOMPARE(others[1].name, QString::fromUtf8(ui::texts::kHallMobility));

    const physics::Model model = EngineModel(f.state(), f.state().Model);
    for (const qsizetype k : {qsizetype(0), electrons.size() / 2, electrons.size() - 1}) {
        const double x = electrons[k].x();
        const ResultPoint *point = PointAt(f.state(), x);
        QVERIFY(point);
        const physics::TransportValues v =
            TransportOfDetails(model, DetailsOfPoint(model, f.state().Model, *point));
        QVERIFY(Near(electrons[k].y(), v.electronMobilityCm2));
        QVERIFY(Near(others[0].points[k].y(), v.holeMobilityCm2));
        QVERIFY(Near(others[1].points[k].y(), v.hallMobilityCm2));
        QVERIFY(Near(pages.resistivity().heldPoints()[k].y(), v.resistivityOhmCm));
    }
}

void TransportTest::measuredTransportAsMarkers_data() {
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("mobility"); // the markers' name on "移動度", empty: none
    QTest::addColumn<QString>("resistivity");
    QTest::addColumn<int>("densityChart"); // where n_H or n lies, -1: nowhere
    QTest::newRow("mu and rho") << QByteArray(
                                       "T_K,mu_cm2_per_Vs,rho_ohm_cm\n100,900,2\n200,600,1\n")
                                << "d.csv μH"
                                << "d.csv ρ" << -1;
    QTest::newRow("rho and R_H < 0")
        << QByteArray("T_K,rho_ohm_cm,RH_cm3_per_C\n100,2,-500\n200,1,-400\n")
        << "d.csv μH = |R_H|/ρ"
        << "d.csv ρ" << 1;
    QTest::newRow("R_H > 0 alone") << QByteArray("T_K,RH_cm3_per_C\n100,50\n200,40\n") << ""
                                   << "" << 2;
    QTest::newRow("density and mu")
        << QByteArray("T_K,n_cm3,mu_cm2_per_Vs\n100,1e15,900\n200,2e15,600\n") << "d.csv μH"
        << "" << 1;
}

void TransportTest::measuredTransportAsMarkers() {
    QFETCH(QByteArray, csv);
    QFETCH(QString, mobility);
    QFETCH(QString, resistivity);
    QFETCH(int, densityChart);
    Forms forms;
    ui::TForm1 &f = forms.main();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.csv"));
    QVERIFY(WriteText(path, csv));
    f.LoadMeasuredData(QFile::encodeName(path).toStdString());
    ui::TransportPages &pages = f.guides().transport();
    const QScatterSeries *mu = Markers(pages.mobility(), mobility);
    QCOMPARE(mu != nullptr, !mobility.isEmpty());
    QCOMPARE(pages.mobility().markerSeries().size(), qsizetype(mobility.isEmpty() ? 0 : 1));
    if (mu) QCOMPARE(mu->count(), 2);
    QCOMPARE(Markers(pages.resistivity(), resistivity) != nullptr, !resistivity.isEmpty());
    ui::ChartPanel *const charts[] = {forms.controls().Chart2, forms.controls().Chart3};
    for (int chart : {1, 2})
        QCOMPARE(charts[chart - 1]->markerSeries().size(), qsizetype(chart == densityChart));
    if (densityChart > 0 && !csv.contains("n_cm3")) {
        // n_H = 1/(q |R_H|) at 100 K: the coldest point is the rightmost.
        const QScatterSeries *n = charts[densityChart - 1]->markerSeries().front();
        const double rh = csv.contains("-500") ? 500 : 50;
        QVERIFY(std::fabs(n->at(n->count() - 1).y() * 1.602176634e-19 * rh - 1) < 1e-12);
    }
    // 比較をすべて消す takes them all away.
    forms.controls().ClearOverlays1->trigger();
    QVERIFY(pages.mobility().markerSeries().isEmpty());
    QVERIFY(pages.resistivity().markerSeries().isEmpty());
}

// The columns of the data chosen, each with a check; the material's
// transport constants for silicon; no column checked is refused.
void TransportTest::fitDialogOffersTheColumnsAndConstants() {
    Forms forms;
    ui::TForm1 &f = forms.main();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("d.csv"));
    QVERIFY(WriteText(path, "T_K,n_cm3,mu_cm2_per_Vs\n100,1e15,900\n200,2e15,600\n300,3e15,400\n"));
    f.LoadMeasuredData(QFile::encodeName(path).toStdString());
    ModalDriver driver;
    for (const bool silicon : {false, true}) {
        if (silicon) ChooseSilicon(f, driver);
        driver.Then([](QWidget *) {});
        Named<QAction>(f, "FitData1")->trigger();
        QApplication::processEvents();
        auto *dialog = f.findChild<ui::FitDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("Column_density")));
        QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("Column_mu")));
        QVERIFY(!dialog->findChild<QCheckBox *>(QStringLiteral("Column_rho")));
        for (const char *name : ui::kFitTransportNames)
            QCOMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("Free_") + name) != nullptr,
                     silicon);
        Named<QCheckBox>(*dialog, "Free_nd1")->setChecked(true);
        Named<QCheckBox>(*dialog, "Column_density")->setChecked(false);
        Named<QCheckBox>(*dialog, "Column_mu")->setChecked(false);
        dialog->StartFit();
        QVERIFY(!dialog->fitting());
        QCOMPARE(Named<QLabel>(*dialog, "FitStatus")->text(),
                 QString::fromUtf8(ui::texts::kFitNoColumn));
        // The next "測定データにフィット…" replaces the dialog.
    }
}

TESSMAR_UI_TEST(tst_transport, TransportTest)
#include "tst_transport.moc"
