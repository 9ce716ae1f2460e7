// What the picture tools share: the output folder from the command line,
// controls found by their object names (as a script would find them),
// waiting until a window is drawn, saving it as PNG, and running a sweep.
#pragma once

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "ModelDialog.h"
#include "ModelSettings.h"
#include "Unit1.h"

namespace tessmar::ui::screenshots {

// The folder named as the first argument, made if missing; nothing (after
// a usage line) when the arguments are not `extra` more than that.
inline std::optional<QDir> OutputFolder(const char *extraUsage = "", int extra = 0) {
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 + extra) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER%s\n", qPrintable(args.value(0)), extraUsage);
        return std::nullopt;
    }
    QDir dir(args[1]);
    if (!dir.mkpath(QStringLiteral("."))) return std::nullopt;
    return dir;
}

// Until the window is on the screen and what it was asked to do is drawn;
// `passes` more rounds of events for what takes several (a dialog's layout).
inline void Settle(QWidget *window, int passes = 1) {
    for (int i = 0; i < 50 && !(window->windowHandle() && window->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < passes; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

inline bool SavePicture(const QPixmap &picture, const QDir &dir, const QString &name) {
    const QString path = dir.filePath(name);
    const bool saved = picture.save(path);
    std::fprintf(saved ? stdout : stderr, "%s %s\n", saved ? "wrote" : "could not write",
                 qPrintable(path));
    return saved;
}

inline bool Save(QWidget *window, const QDir &dir, const QString &name) {
    return SavePicture(window->grab(), dir, name);
}

template <class T> T &Find(QObject &parent, const char *name) {
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::exit(1);
    }
    return *found;
}

// 実行, and the sweep it starts waited for.
inline void Execute(TForm1 &f) {
    Find<QPushButton>(f, "Button1").click();
    f.WaitForSweepEnd();
}

// Silicon and the accurate solver, chosen in the model dialog.
inline void ChooseSilicon(TForm1 &f) {
    QTimer::singleShot(100, [] {
        auto *dialog = qobject_cast<ModelDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto &solver = Find<QComboBox>(*dialog, "SolverList");
        solver.setCurrentIndex(solver.findData(static_cast<int>(tessmar::SolverKind::Accurate)));
        auto &materials = Find<QComboBox>(*dialog, "MaterialList");
        materials.setCurrentIndex(materials.findText(QStringLiteral("si")));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    Find<QAction>(f, "Model1").trigger();
}

// A silicon sample of the fit and transport pictures, swept from 25 K to
// 500 K in 1 K steps: the levels' fields (Edit1, Edit3, Edit5, Edit7) as given.
inline void SiliconSampleFields(TForm1 &f, const char *ed1, const char *ea1, const char *nd1,
                                const char *na1) {
    const std::pair<const char *, const char *> fields[] = {{"Edit1", ed1},  {"Edit3", ea1},
                                                            {"Edit5", nd1},  {"Edit7", na1},
                                                            {"Edit9", "25"}, {"Edit10", "500"}};
    for (const auto &[name, text] : fields)
        Find<QLineEdit>(f, name).setText(QString::fromLatin1(text));
    Find<QComboBox>(f, "ComboBox1").setCurrentIndex(3);
}

} // namespace tessmar::ui::screenshots
