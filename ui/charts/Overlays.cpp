#include "Overlays.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "Catalogue.h"
#include "ChartPanel.h"
#include "InverseTemperature.h"
#include "LoadedPoints.h"
#include "MessageBoxes.h"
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

} // namespace

Overlays::Overlays(QWidget *owner, std::array<ChartPanel *, 3> charts, Platform &platform)
    : charts_(charts), platform_(platform),
      dialog_({FileDialog::Kind::Open, QStringLiteral(".dat (*.dat)"), QString(), false, true},
              owner) {}

std::vector<std::string> Overlays::ChooseFiles() {
    return dialog_.ExecuteSeveral();
}

void Overlays::AddFile(const std::string &path) {
    // Parameters of its own: the held results and parameters stay untouched.
    ParameterSet scratch;
    ResultFileContents contents;
    try {
        contents = ReadResultFile(path, scratch);
    } catch (const FileRefusedError &error) {
        // As File > Open refuses it, with the same message.
        ShowFileError(platform_, i18n::ErrorText(error).toStdString());
        return;
    }
    File file{QFileInfo(QFile::decodeName(path.c_str())).fileName(), {}};
    // The rows File > Open would draw.
    for (const ResultPoint &row : contents.rows) {
        if (!IsDrawnWhenLoaded(row)) continue;
        const double x = InverseTemperature(row.T);
        InsertByX(file.curves[0], {x, row.EF});
        InsertByX(file.curves[1], {x, row.n});
        InsertByX(file.curves[2], {x, row.p});
    }
    files_.push_back(std::move(file));
    Redraw();
}

void Overlays::AddMeasured(MeasuredData measured) {
    measured_.push_back(std::move(measured));
    Redraw();
}

void Overlays::RemoveAll() {
    files_.clear();
    measured_.clear();
    Redraw();
}

void Overlays::Redraw() {
    for (std::size_t chart = 0; chart < charts_.size(); ++chart) {
        QList<ReferenceCurve> curves;
        for (std::size_t i = 0; i < files_.size(); ++i)
            curves.append(
                {files_[i].name, kColours[i % std::size(kColours)], files_[i].curves[chart]});
        // A file of mobilities or resistivities alone has no density to draw:
        // its markers lie on the transport pages, and here it has no entry.
        for (std::size_t i = 0; i < measured_.size(); ++i)
            if (DensityChartOf(measured_[i]) == chart)
                if (QList<QPointF> points = MeasuredPoints(measured_[i]); !points.isEmpty())
                    curves.append({measured_[i].name, MeasuredColour(i), std::move(points), true});
        charts_[chart]->SetReferenceCurves(curves);
    }
    if (measuredChanged_) measuredChanged_();
}

} // namespace tessmar::ui
