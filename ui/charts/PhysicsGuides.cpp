#include "PhysicsGuides.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <exception>

#include "ArrheniusTool.h"
#include "Catalogue.h"
#include "ChartContent.h"
#include "ChartPanel.h"
#include "GuideJob.h"
#include "GuideLayer.h"
#include "IonisationTab.h"
#include "MeasuredData.h"
#include "Overlays.h"
#include "ResultGuides.h"
#include "ResultNote.h"
#include "TransportPages.h"
#include "TransportTexts.h"

namespace tessmar::ui {

PhysicsGuides::PhysicsGuides(const WindowParts &parts)
    : QObject(&parts.owner), state_(parts.state), overlays_(parts.overlays), charts_(parts.charts),
      note_(parts.note) {
    setObjectName(QStringLiteral("PhysicsGuides"));
    for (std::size_t i = 0; i < 3; ++i)
        layers_[i] = new GuideLayer(charts_[i]);
    ionisation_ = std::make_unique<IonisationTab>(parts.pages);
    layers_[3] = new GuideLayer(&ionisation_->chart());
    transport_ = std::make_unique<TransportPages>(parts.pages);
    transport_->Show({}, false);
    job_ = new GuideJob([this](const GuideDrawing &d) { Draw(d); }, this);
    overlays_.FollowMeasured([this] { ShowMeasured(); });
    arrhenius_ = new ArrheniusTool(state_, parts.owner, charts_[1], charts_[2], this);

    // After the items of "パラメータ" that are there, the model's last.
    QMenu *menu = &parts.menu;
    menu->addSeparator();
    toggle_ = menu->addAction(tr("物理のガイドを表示"));
    toggle_->setObjectName(QStringLiteral("Guides1"));
    toggle_->setCheckable(true);
    toggle_->setChecked(true);
    connect(toggle_, &QAction::toggled, this, &PhysicsGuides::SetShown);
    QAction *analysis = menu->addAction(tr("アレニウス解析…"));
    analysis->setObjectName(QStringLiteral("Arrhenius1"));
    connect(analysis, &QAction::triggered, arrhenius_, &ArrheniusTool::RunDialog);

    // The EF chart's content changes with every sweep, load and Clear; while
    // a sweep is running it changes at each step, and the guides wait for its end.
    ChartContent &content = charts_[0]->content();
    connect(&content, &ChartContent::pointsChanged, this, [this, &content] {
        if (!content.arriving()) Refresh();
    });
    connect(&content, &ChartContent::arrivalEnded, this, &PhysicsGuides::Refresh);
}

PhysicsGuides::~PhysicsGuides() = default;

void PhysicsGuides::SetShown(bool shown) {
    if (toggle_->isChecked() != shown) toggle_->setChecked(shown);
    for (GuideLayer *layer : layers_)
        layer->SetShown(shown);
}

bool PhysicsGuides::shown() const {
    return toggle_->isChecked();
}

bool PhysicsGuides::computing() const {
    return job_->pending();
}

void PhysicsGuides::WaitUntilDrawn() const {
    job_->WaitUntilDone();
}

void PhysicsGuides::Refresh() {
    const StateRecord &state = state_;
    arrhenius_->Clear();
    if (state.Results.empty()) {
        job_->Forget();
        Draw({});
        return;
    }
    GuideRequest request;
    try {
        request = SampleGuides(state);
    } catch (const std::exception &e) {
        job_->Forget();
        GuideDrawing failed;
        failed.failure = i18n::ErrorText(e);
        failed.transport.failure = failed.failure;
        Draw(failed);
        return;
    }
    job_->Start(std::move(request));
}

void PhysicsGuides::Draw(const GuideDrawing &d) {
    failure_ = d.failure;
    note_.ShowGuidesNote(failure_.isEmpty() ? QString()
                                            : texts::Text(texts::kGuidesFailed).arg(failure_));
    layers_[0]->Set(d.ef, d.marks, d.bands);
    layers_[1]->Set(d.n, d.marks, d.bands);
    layers_[2]->Set(d.p, d.marks, d.bands);
    layers_[3]->Set({}, d.marks, d.bands);
    ionisation_->Show(d.ionisation);
    transport_->Show(d.transport, !state_.Results.empty());
}

void PhysicsGuides::ShowMeasured() {
    QList<ReferenceCurve> mobility, resistivity;
    const std::vector<MeasuredData> &measured = overlays_.measured();
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const MeasuredData &m = measured[i];
        if (const MeasuredCurve c = MeasuredHallMobility(m); !c.points.isEmpty())
            mobility << ReferenceCurve{c.name, MeasuredColour(i), c.points, true};
        if (const MeasuredCurve c = MeasuredResistivity(m); !c.points.isEmpty())
            resistivity << ReferenceCurve{c.name, MeasuredColour(i), c.points, true};
    }
    transport_->SetMeasured(mobility, resistivity);
}

} // namespace tessmar::ui
