#include "Overlays.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "ChartPanel.h"
#include "Messages.h"
#include "PlotPoints.h"
#include "PointReadout.h"
#include "ResultFile.h"

namespace tessmar::ui {

namespace {

// Colours that stand apart from the red of the held results and from each
// other; further files take them again from the start.
const QColor kColours[] = {
    QColor(0, 0, 255),   QColor(0, 128, 0),   QColor(255, 0, 255), QColor(255, 140, 0),
    QColor(0, 139, 139), QColor(128, 0, 128), QColor(139, 69, 19), QColor(105, 105, 105),
};

// The lowest temperature that File > Open draws.
constexpr double kLowestDrawnTemperature = 10;

} // namespace

Overlays::Overlays(QWidget *owner, std::array<ChartPanel *, 3> charts, Platform &platform)
    : charts_(charts), platform_(platform),
      dialog_({FileDialog::Kind::Open, QStringLiteral(".dat (*.dat)"), QString(), false, true},
              owner) {}

std::vector<std::string> Overlays::ChooseFiles() {
    return dialog_.ExecuteSeveral();
}

void Overlays::AddFile(const std::string &path) {
    // A record of its own: the held results and parameters stay untouched.
    StateRecord scratch;
    try {
        ReadResultFile(path, scratch);
    } catch (const FileOpenError &) {
        platform_.MessageBox(msg::kFileError, msg::kCaptionFileError, kMbOk);
        return;
    }
    File file{QFileInfo(QFile::decodeName(path.c_str())).fileName(), {}};
    const std::size_t rows = std::min({scratch.ResultT.size(), scratch.ResultEF.size(),
                                       scratch.ResultN.size(), scratch.ResultP.size()});
    for (std::size_t i = 0; i < rows; ++i) {
        if (!(scratch.ResultT[i] >= kLowestDrawnTemperature)) continue;
        const double x = InverseTemperature(scratch.ResultT[i]);
        InsertByX(file.curves[0], {x, scratch.ResultEF[i]});
        InsertByX(file.curves[1], {x, scratch.ResultN[i]});
        InsertByX(file.curves[2], {x, scratch.ResultP[i]});
    }
    files_.push_back(std::move(file));
    Redraw();
}

void Overlays::RemoveAll() {
    files_.clear();
    Redraw();
}

void Overlays::Redraw() {
    for (std::size_t chart = 0; chart < charts_.size(); ++chart) {
        QList<ReferenceCurve> curves;
        for (std::size_t i = 0; i < files_.size(); ++i)
            curves.append(
                {files_[i].name, kColours[i % std::size(kColours)], files_[i].curves[chart]});
        charts_[chart]->SetReferenceCurves(curves);
    }
}

} // namespace tessmar::ui
