#include "ExportActions.h"

#include <QFile>

#include "ChartHover.h"
#include "ChartImage.h"
#include "ChartPanel.h"
#include "CsvExport.h"
#include "Messages.h"
#include "SafeFileWriter.h"

namespace tessmar::ui {

ExportActions::ExportActions(QWidget *owner, const StateRecord &state, Platform &platform)
    : state_(state), platform_(platform),
      imageDialog_({FileDialog::Kind::Save, QStringLiteral("PNG (*.png);;SVG (*.svg)"),
                    QStringLiteral("kekka01.png"), true},
                   owner),
      csvDialog_({FileDialog::Kind::Save, QStringLiteral("CSV (*.csv)"),
                  QStringLiteral("kekka01.csv"), true},
                 owner) {}

bool ExportActions::ReportNothingHeld() {
    if (state_.DataState != 0) return false;
    platform_.MessageBox(msg::kNoData, msg::kCaptionMessage, kMbOk);
    return true;
}

void ExportActions::Write(const std::string &path, std::string_view bytes) {
    if (!WriteFileAtomically(path, bytes))
        platform_.MessageBox(msg::kFileError, msg::kCaptionFileError, kMbOk);
}

void ExportActions::SaveChartImage(ChartPanel &chart) {
    if (ReportNothingHeld()) return;
    const auto path = imageDialog_.Execute();
    if (!path) return;
    // The picture shows the curves, not where the pointer last was.
    if (auto *hover = chart.findChild<ChartHover *>()) hover->Hide();
    const QByteArray bytes =
        ChartImageBytes(chart, ImageFormatFor(QFile::decodeName(path->c_str())));
    Write(*path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void ExportActions::ExportCsv() {
    if (ReportNothingHeld()) return;
    const auto path = csvDialog_.Execute();
    if (!path) return;
    Write(*path, FormatCsv(state_));
}

} // namespace tessmar::ui
