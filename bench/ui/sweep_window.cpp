// The longest sweep the window allows (1,000,000 points: 50,009.95 K down to
// 10 K in 0.05 K steps), run through the real main window from the press of
// 実行 until the progress window has gone and the charts are drawn. Prints
// the wall time, the number of points and the longest the interface thread
// went without answering a 10 ms timer (how long the window may look
// frozen); run it under /usr/bin/time -v for
// the peak memory, against the command-line tool's
//   tessmar-cli sweep --start 10 --end 50009.95 --step 0.05 -o FILE
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "AppSetup.h"
#include "Forms.h"
#include "WindowDriver.h"

using namespace tessmar;
using namespace tessmar::bench;

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    auto forms = ui::CreateForms();
    ui::TForm1 &f = *forms->main;
    f.show();
    Named<QLineEdit>(f, "Edit9").setText(QStringLiteral("10"));
    Named<QLineEdit>(f, "Edit10").setText(QStringLiteral("50009.95"));
    Named<QComboBox>(f, "ComboBox1").setCurrentIndex(0);
    DrawWindow(f);

    QElapsedTimer clock;
    // The longest gap between the ticks of a 10 ms timer while the sweep runs.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    ticks.start(10);
    sinceTick.start();
    clock.start();

    Execute(f);
    ticks.stop();
    DrawWindow(f);
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("%d points in %.2f s, %s, interface thread at most %lld ms without "
                "answering\n",
                f.state().PointCount, seconds,
                f.state().DataState == HeldData::Results ? "results held" : "no results held",
                static_cast<long long>(longestGap));
    return f.state().DataState == HeldData::Results ? 0 : 1;
}
