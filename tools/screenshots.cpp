// Pictures of the windows for the documentation: runs the default sweep in
// the real windows and saves each tab, the About box and the progress window
// as PNG files into the folder named on the command line; then the hover
// readout on the electron density, presets 2 and 3 compared, a long sweep's
// progress window with its stop button, and a chart in a window of its own.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "AppSetup.h"
#include "ChartPanel.h"
#include "ChartWindow.h"
#include "Forms.h"
#include "InverseTemperature.h"
#include "Overlays.h"
#include "PointReadout.h"
#include "ResultFile.h"
#include "SafeFileWriter.h"
#include "ScreenshotSupport.h"

using namespace tessmar::ui;
using namespace tessmar::ui::screenshots;

namespace {

// The pointer over the point of a chart nearest to the temperature `t`.
void HoverNear(const TForm1 &f, ChartPanel &chart, double t) {
    const tessmar::StateRecord &s = f.state();
    std::size_t row = 0;
    for (std::size_t i = 0; i < s.Results.size(); ++i)
        if (std::fabs(s.Results[i].T - t) < std::fabs(s.Results[row].T - t)) row = i;
    const QPointF value(tessmar::InverseTemperature(s.Results[row].T), s.Results[row].n);
    const QPointF inChart = chart.chart()->mapToPosition(value, chart.series());
    const QPointF at = chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
    QMouseEvent move(QEvent::MouseMove, at, chart.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &move);
}

// A sweep of a preset with the other settings of a fresh start.
void SweepPreset(TForm1 &f, const char *preset) {
    Find<QPushButton>(f, "Button3").click(); // nothing held, so no question before the sweep
    Find<QAction>(f, preset).trigger();
    Execute(f);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const std::optional<QDir> folder = screenshots::OutputFolder();
    if (!folder) return 2;
    const QDir &dir = *folder;

    PrepareApplication(app);
    // The pictures show the window as a user sees it by default.
    InstallLanguage(app, tessmar::i18n::Language::Japanese);
    std::unique_ptr<FormSet> forms = CreateForms();
    bool ok = true;
    TForm1 &f = *forms->main;
    auto &pages = Find<QTabWidget>(f, "PageControl1");
    f.show();
    Settle(&f);
    Execute(f);                              // the sweep with the texts of a fresh start
    Find<QPushButton>(f, "Button2").click(); // and the readout from 10 K
    const char *names[] = {"main-ef.png", "main-nt.png", "main-pt.png", "main-option.png"};
    for (int tab = 0; tab < 4; ++tab) {
        pages.setCurrentIndex(tab);
        Settle(&f);
        ok &= Save(&f, dir, QString::fromLatin1(names[tab]));
    }
    pages.setCurrentIndex(0);

    forms->about->ShowBox();
    Settle(forms->about.get());
    ok &= Save(forms->about.get(), dir, QStringLiteral("about.png"));
    forms->about->close();

    pages.setCurrentIndex(1);
    Settle(&f);
    HoverNear(f, Find<ChartPanel>(f, "Chart2"), 100);
    ok &= Save(&f, dir, QStringLiteral("hover-readout.png"));

    // Preset 3 saved and drawn for comparison over a sweep of preset 2.
    QTemporaryDir scratch;
    const QString p3 = scratch.filePath(QStringLiteral("preset3-p-type.dat"));
    SweepPreset(f, "N4");
    ok &= tessmar::WriteFileAtomically(p3.toStdString(),
                                       tessmar::FormatResultFile(f.state(), f.state().Results));
    SweepPreset(f, "N3");
    f.overlays().AddFile(p3.toStdString());
    pages.setCurrentIndex(0);
    Settle(&f);
    ok &= Save(&f, dir, QStringLiteral("overlay-presets-2-3.png"));

    // The electron density in a window of its own, with the comparison, the
    // hover readout and a larger size than the main window gives it.
    pages.setCurrentIndex(1);
    Find<QAction>(f, "OwnWindow1").trigger();
    auto *own = f.findChild<ChartWindow *>();
    if (own) {
        own->resize(900, 640);
        Settle(own);
        own->chart().grab(); // lays the chart out at its size
        HoverNear(f, own->chart(), 60);
        ok &= Save(own, dir, QStringLiteral("chart-window.png"));
        own->close();
    } else {
        ok = false;
    }

    // A long sweep (preset 1 up to 20,000 K in 0.05 K steps, 400,000 points)
    // caught halfway, with the stop button in its progress window; then
    // stopped.
    Find<QPushButton>(f, "Button3").click();
    Find<QAction>(f, "N2").trigger();
    Find<QLineEdit>(f, "Edit10").setText(QStringLiteral("20000"));
    Find<QComboBox>(f, "ComboBox1").setCurrentIndex(0);
    Find<QPushButton>(f, "Button1").click();
    TForm2 &progress = *forms->progress;
    QElapsedTimer waited;
    waited.start();
    while (f.sweeping() && progress.position() < progress.maximum() / 3 &&
           waited.elapsed() < 60000) {
        QEventLoop pause;
        QTimer::singleShot(20, &pause, &QEventLoop::quit);
        pause.exec();
    }
    Settle(&progress);
    ok &= Save(&progress, dir, QStringLiteral("progress.png"));
    Find<QPushButton>(progress, "StopButton").click();
    f.WaitForSweepEnd();
    return ok ? 0 : 1;
}
