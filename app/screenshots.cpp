// Pictures of the windows for the documentation: runs the default sweep in
// the real windows and saves each tab, the About box and the progress window
// as PNG files into the folder named on the command line.
#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <cstdio>

#include "AppSetup.h"
#include "Forms.h"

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
    }
    DestroyForms();
    return ok ? 0 : 1;
}
