// Measured data in the main window: "測定データを読み込む…" in the
// "ファイル" menu draws a data file's points as markers beside the
// comparison curves, and "測定データにフィット…" at the end of the
// "パラメータ" menu fits the field levels to the points of a file loaded,
// chosen in the dialog.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "ErrorBox.h"
#include "FieldText.h"
#include "FitDialog.h"
#include "MeasuredData.h"
#include "ModelSettings.h"
#include "NumberText.h"
#include "Overlays.h"
#include "PhysicsGuides.h"
#include "ReadParameters.h"
#include "TransportPages.h"
#include "Unit1.h"

namespace tessmar::ui {

void TForm1::BuildFitTools() {
    MeasuredData1 = new QAction(tr("測定データを読み込む…"), this);
    MeasuredData1->setObjectName(QStringLiteral("MeasuredData1"));
    File1->insertAction(ClearOverlays1, MeasuredData1);
    FitData1 = N1->addAction(tr("測定データにフィット…"));
    FitData1->setObjectName(QStringLiteral("FitData1"));
    connect(MeasuredData1, &QAction::triggered, this, &TForm1::MeasuredData1Click);
    connect(FitData1, &QAction::triggered, this, &TForm1::FitData1Click);
    measuredFiles_ = std::make_unique<FileDialog>(
        FileDialog::Settings{FileDialog::Kind::Open,
                             tr("測定データ (*.csv *.txt *.dat);;すべて (*)"), QString(), false,
                             false},
        this);
}

void TForm1::MeasuredData1Click() {
    std::optional<std::string> path;
    Run([&] { path = measuredFiles_->Execute(); });
    if (path) LoadMeasuredData(*path);
}

void TForm1::LoadMeasuredData(const std::string &path) {
    // A file the reader refuses leaves as its error, naming the line, and
    // nothing is drawn.
    Run([&] {
        MeasuredData measured = ReadMeasuredData(path);
        // The chart of its densities; of its mobilities when it has none.
        QWidget *page = PageControl1->widget(static_cast<int>(DensityChartOf(measured)));
        if (MeasuredPoints(measured).isEmpty()) page = guides_->transport().mobilityPage();
        overlays_->AddMeasured(std::move(measured));
        PageControl1->setCurrentWidget(page);
    });
}

void TForm1::FitData1Click() {
    if (sweeping()) return;
    const std::vector<MeasuredData> &measured = overlays_->measured();
    if (measured.empty()) {
        ShowErrorBox(this, tr("測定データがありません。先に「ファイル」→「測定データを読み込む…」"
                              "で読み込んでください")
                               .toStdString());
        return;
    }
    std::optional<FitSetup> setup;
    Run([&] {
        // The values of the edit boxes, read as Execute reads them, on a
        // copy: the held parameters change only when a sweep runs.
        StateRecord fields = state_;
        if (!ReadParameters(fields, platform_)) return;
        FitSetup s{EngineModel(fields, fields.Model), measured, measured.size() - 1, {}};
        for (std::size_t i = 0; i < s.startTexts.size(); ++i)
            s.startTexts[i] = QString::fromStdString(platform_.EditText(static_cast<int>(i) + 1));
        setup = std::move(s);
    });
    if (!setup) return;
    delete fitDialog_.data();
    fitDialog_ = new FitDialog(
        std::move(*setup), [this](const physics::FitResult &result) { ApplyFit(result); }, this);
    fitDialog_->setAttribute(Qt::WA_DeleteOnClose);
    fitDialog_->open();
}

void TForm1::ApplyFit(const physics::FitResult &result) {
    // The field levels' edit boxes are Edit1..Edit8 in the dialog's order:
    // four depths, then four densities. Five digits fill a field; the fit
    // report keeps every digit.
    for (const physics::FitEstimate &estimate : result.estimates)
        for (std::size_t i = 0; i < std::size(kFitFieldNames); ++i)
            if (estimate.name == kFitFieldNames[i]) {
                const double value = static_cast<double>(estimate.value);
                const bool density = kFitFieldNames[i][0] == 'n';
                platform_.SetEditText(static_cast<int>(i) + 1,
                                      density ? DensityFieldText(value) : DepthFieldText(value));
            }
    if (fitDialog_) fitDialog_->close();
    // The chart of the density fitted, with that file's markers.
    PageControl1->setCurrentIndex(static_cast<int>(ChartIndexOf(result.carriers)));
    Button1Click();
}

} // namespace tessmar::ui
