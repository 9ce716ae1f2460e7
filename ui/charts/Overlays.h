// Result files drawn for comparison on the three charts, each in a colour
// of its own and named by its file name in the charts' legends. They are
// kept apart from the held results: they change nothing the program holds,
// and a sweep, a load or the Clear button leaves them where they are.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "FileDialog.h"
#include "MeasuredData.h"
#include "Platform.h"

namespace tessmar::ui {

class ChartPanel;

class Overlays {
  public:
    // The charts of the Fermi level, the electron and the hole density.
    Overlays(QWidget *owner, std::array<ChartPanel *, 3> charts, Platform &platform);

    // "比較用に重ねる…": the open dialog, for one or more files.
    std::vector<std::string> ChooseFiles();

    // Reads a result file and draws its rows from 10 K upwards, as File >
    // Open would. A file that cannot be opened gets Open's message; any
    // other fault of the file leaves as the reader's exception. Either way
    // nothing is added.
    void AddFile(const std::string &path);

    // "比較をすべて消す".
    void RemoveAll();

    std::size_t count() const { return files_.size(); }

    // Measured points ("測定データを読み込む…"), markers on the chart of their
    // density, each file's in a colour of its own (MeasuredColour) and named
    // in the legend; "比較をすべて消す" takes them away with the curves.
    void AddMeasured(MeasuredData measured);
    // The data loaded and not taken away since, in the order loaded.
    const std::vector<MeasuredData> &measured() const { return measured_; }
    // The data loaded last and not taken away since; null when there are none.
    // Called whenever the measured data change (the transport pages draw
    // their mobilities and resistivities).
    void FollowMeasured(std::function<void()> changed) { measuredChanged_ = std::move(changed); }
    const MeasuredData *lastMeasured() const {
        return measured_.empty() ? nullptr : &measured_.back();
    }

  private:
    struct File {
        QString name;
        std::array<QList<QPointF>, 3> curves; // EF, n, p
    };
    void Redraw();

    std::array<ChartPanel *, 3> charts_;
    Platform &platform_;
    FileDialog dialog_;
    std::vector<File> files_;
    std::vector<MeasuredData> measured_;
    std::function<void()> measuredChanged_;
};

} // namespace tessmar::ui
