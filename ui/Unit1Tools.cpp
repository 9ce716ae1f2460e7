// The main window's tools for working with the charts: the export and
// comparison items of the "ファイル" menu, the hover readout and the zoom on
// each chart, and opening a dropped result file. The handlers only pass the
// action on; the work is done by the classes named here.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "ChartHover.h"
#include "ChartPanel.h"
#include "ChartZoom.h"
#include "ExportActions.h"
#include "FileDrop.h"
#include "FileHandlers.h"
#include "Overlays.h"
#include "ResultStore.h"
#include "Unit1.h"

namespace tessmar::ui {

void TForm1::BuildTools() {
    File1->addSeparator();
    SaveImage1 = File1->addAction(QStringLiteral("グラフを画像として保存…"));
    ExportCsv1 = File1->addAction(QStringLiteral("CSVとして書き出し…"));
    File1->addSeparator();
    AddOverlay1 = File1->addAction(QStringLiteral("比較用に重ねる…"));
    ClearOverlays1 = File1->addAction(QStringLiteral("比較をすべて消す"));
    const std::pair<QAction *, const char *> names[] = {{SaveImage1, "SaveImage1"},
                                                        {ExportCsv1, "ExportCsv1"},
                                                        {AddOverlay1, "AddOverlay1"},
                                                        {ClearOverlays1, "ClearOverlays1"}};
    for (const auto &[action, name] : names)
        action->setObjectName(QString::fromLatin1(name));
    connect(SaveImage1, &QAction::triggered, this, &TForm1::SaveImage1Click);
    connect(ExportCsv1, &QAction::triggered, this, &TForm1::ExportCsv1Click);
    connect(AddOverlay1, &QAction::triggered, this, &TForm1::AddOverlay1Click);
    connect(ClearOverlays1, &QAction::triggered, this, &TForm1::ClearOverlays1Click);

    export_ = std::make_unique<ExportActions>(this, state_, platform_);
    overlays_ = std::make_unique<Overlays>(this, std::array{Chart1, Chart2, Chart3}, platform_);
    const std::pair<ChartPanel *, Series> charts[] = {
        {Chart1, Series::EF}, {Chart2, Series::N}, {Chart3, Series::P}};
    for (const auto &[chart, series] : charts) {
        new ChartHover(chart, state_, series);
        new ChartZoom(chart);
    }
    new FileDrop(this, [this](const std::string &path) { OpenDroppedFile(path); });
}

ChartPanel &TForm1::ChartInFront() {
    ChartPanel *const charts[] = {Chart1, Chart2, Chart3};
    const int page = PageControl1->currentIndex();
    return page >= 0 && page < 3 ? *charts[page] : *Chart1;
}

void TForm1::SaveImage1Click() {
    Run([this] { export_->SaveChartImage(ChartInFront()); });
}

void TForm1::ExportCsv1Click() {
    Run([this] { export_->ExportCsv(); });
}

void TForm1::AddOverlay1Click() {
    std::vector<std::string> paths;
    Run([&] { paths = overlays_->ChooseFiles(); });
    // Each file on its own: a broken one is reported and the others still come.
    for (const std::string &path : paths)
        Run([&] { overlays_->AddFile(path); });
}

void TForm1::ClearOverlays1Click() {
    Run([this] { overlays_->RemoveAll(); });
}

void TForm1::OpenDroppedFile(const std::string &path) {
    Run([&] {
        if (!ConfirmDiscard(state_, platform_)) return;
        LoadResultFile(state_, platform_, path);
    });
}

} // namespace tessmar::ui
