// Driving the real windows from a benchmark: the controls found by their
// names, and Execute waited for until its sweep (on its own thread) ends.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>

#include "ChartPanel.h"
#include "Unit1.h"

namespace tessmar::bench {

template <class T> T &Named(const QObject &owner, const char *name) {
    T *found = owner.findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::exit(1);
    }
    return *found;
}

inline void Execute(ui::TForm1 &f) {
    Named<QPushButton>(f, "Button1").click();
    f.WaitForSweepEnd();
}

// Until the window has handled what the last action left for it and the
// visible chart has been painted.
inline void DrawWindow(ui::TForm1 &f) {
    QCoreApplication::processEvents();
    f.repaint();
    QCoreApplication::processEvents();
}

} // namespace tessmar::bench
