// Pictures of the windows for the documentation: runs the default sweep in
// the real windows and saves each tab, the About box and the progress window
// as PNG files into the folder named on the command line; then the hover
// readout on the electron density, and presets 2 and 3 compared.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QDir>
#include <QLineSeries>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>
#include <cmath>
#include <cstdio>

#include "AppSetup.h"
#include "ChartPanel.h"
#include "Forms.h"
#include "Overlays.h"
#include "PointReadout.h"
#include "ResultFile.h"
#include "SafeFileWriter.h"

using namespace tessmar::ui;

namespace {

void Settle(QWidget *window) {
    for (int i = 0; i < 50 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

bool Save(QWidget *window, const QDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    const bool saved = window->grab().save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(path));
    return saved;
}

// The pointer over the point of the electron density chart nearest to `t`.
void HoverNear(TForm1 &f, double t) {
    const tessmar::StateRecord &s = f.state();
    std::size_t row = 0;
    for (std::size_t i = 0; i < s.ResultT.size(); ++i)
        if (std::fabs(s.ResultT[i] - t) < std::fabs(s.ResultT[row] - t)) row = i;
    ChartPanel &chart = *f.Chart2;
    const QPointF value(tessmar::InverseTemperature(s.ResultT[row]), s.ResultN[row]);
    const QPointF inChart = chart.chart()->mapToPosition(value, chart.series());
    const QPointF at = chart.viewportTransform().map(chart.chart()->mapToScene(inChart));
    QMouseEvent move(QEvent::MouseMove, at, chart.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart.viewport(), &move);
}

// A sweep of a preset with the other settings of a fresh start.
void SweepPreset(TForm1 &f, QAction *preset) {
    f.Button3->click(); // nothing held, so no question before the sweep
    preset->trigger();
    f.Button1->click();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", qPrintable(args.value(0)));
        return 2;
    }
    QDir dir(args[1]);
    if (!dir.mkpath(QStringLiteral("."))) return 1;

    PrepareApplication(app);
    CreateForms();
    bool ok = true;
    {
        TForm1 &f = *Form1;
        f.show();
        Settle(&f);
        f.Button1->click(); // the sweep with the texts of a fresh start
        f.Button2->click(); // and the readout from 10 K
        const char *names[] = {"main-ef.png", "main-nt.png", "main-pt.png", "main-option.png"};
        for (int tab = 0; tab < 4; ++tab) {
            f.PageControl1->setCurrentIndex(tab);
            Settle(&f);
            ok &= Save(&f, dir, QString::fromLatin1(names[tab]));
        }
        f.PageControl1->setCurrentIndex(0);

        Form2->ProgressBar1->setMaximum(690);
        Form2->ProgressBar1->setValue(240);
        Form2->ShowAndPaint();
        Settle(Form2);
        ok &= Save(Form2, dir, QStringLiteral("progress.png"));
        Form2->hide();

        f.About1->trigger();
        Settle(AboutBox);
        ok &= Save(AboutBox, dir, QStringLiteral("about.png"));

        f.PageControl1->setCurrentIndex(1);
        Settle(&f);
        HoverNear(f, 100);
        ok &= Save(&f, dir, QStringLiteral("hover-readout.png"));

        // Preset 3 saved and drawn for comparison over a sweep of preset 2.
        QTemporaryDir scratch;
        const QString p3 = scratch.filePath(QStringLiteral("preset3-p-type.dat"));
        SweepPreset(f, f.N4);
        ok &= tessmar::WriteFileAtomically(p3.toStdString(), tessmar::FormatResultFile(f.state()));
        SweepPreset(f, f.N3);
        f.overlays().AddFile(p3.toStdString());
        f.PageControl1->setCurrentIndex(0);
        Settle(&f);
        ok &= Save(&f, dir, QStringLiteral("overlay-presets-2-3.png"));
    }
    DestroyForms();
    return ok ? 0 : 1;
}
