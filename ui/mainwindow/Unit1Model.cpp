// The calculation model in the main window: "計算モデル…" after a separator
// in the "パラメータ" menu, the line that names a model other than the
// classic one, and the note about the results that lies over the charts.
#include <QAction>
#include <QMenu>
#include <QTabWidget>

#include "ModelDialog.h"
#include "ModelLine.h"
#include "ModelTrailer.h"
#include "ResultNote.h"
#include "Unit1.h"

namespace tessmar::ui {

void TForm1::BuildModelTools() {
    N1->addSeparator();
    Model1 = N1->addAction(tr("計算モデル…"));
    Model1->setObjectName(QStringLiteral("Model1"));
    connect(Model1, &QAction::triggered, this, &TForm1::Model1Click);
    materialFiles_ = std::make_unique<FileDialog>(MaterialFileSettings(), this);
    ModelLine1 = new ModelLine(*PageControl1);
    note_ = new ResultNote(*PageControl1, {TabSheet1, TabSheet2, TabSheet3});
}

void TForm1::Model1Click() {
    // Run shows the model line of what the dialog leaves.
    Run([this] {
        ModelDialog dialog(state_.Model, *materialFiles_, this);
        if (dialog.exec() != QDialog::Accepted) return;
        // The charts keep the results of the model they were made with until
        // the next run: the line names that one as well.
        if (!state_.Results.empty() && !resultsModel_) resultsModel_ = state_.Model;
        state_.Model = dialog.settings();
    });
}

void TForm1::ShowModelLine(const ResultsIdentity &before) {
    const ResultsIdentity after{state_.Results.data(), state_.Results.size()};
    // New results (a run, a file) or none: they are of the model in force.
    if (after.points != before.points || after.count != before.count || after.count == 0)
        resultsModel_.reset();
    if (resultsModel_ && FormatModelTrailer(*resultsModel_) == FormatModelTrailer(state_.Model))
        resultsModel_.reset();
    ModelLine1->Show(state_.Model, resultsModel_ ? &*resultsModel_ : nullptr);
}

} // namespace tessmar::ui
