#include "PhysicsGuides.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "ArrheniusTool.h"
#include "ChartContent.h"
#include "ChartPanel.h"
#include "GuideLayer.h"
#include "IonisationTab.h"
#include "ModelSettings.h"
#include "PointDetails.h"
#include "Regimes.h"
#include "SeriesDetails.h"
#include "Unit1.h"

namespace tessmar::ui {

namespace {

const QColor kBandEdge(60, 60, 60);
const QColor kIntrinsic(0, 130, 0);
const QColor kDonor(0, 70, 220);
const QColor kAcceptor(200, 0, 160);
const QColor kOnset(0, 130, 0);
// Light shades: the curve must stay readable through them.
const QColor kFreezeOutShade(80, 140, 255, 28);
const QColor kSaturationShade(120, 200, 120, 28);
const QColor kIntrinsicShade(255, 170, 60, 34);

QString LevelName(const physics::Model &model, std::size_t index) {
    const bool donor = model.levels[index].kind == physics::LevelKind::Donor;
    return QStringLiteral("%1 %2")
        .arg(donor ? QStringLiteral("donor") : QStringLiteral("acceptor"))
        .arg(physics::NumberInKind(model.levels, index));
}

double X(long double temperatureK) {
    return static_cast<double>(1000 / temperatureK);
}

QString Kelvin(long double t) {
    return QString::number(static_cast<double>(t), 'f', 1) + QStringLiteral(" K");
}

struct Drawn {
    QList<GuideCurve> ef, n, p;
    QList<GuideMark> marks;
    QList<GuideBand> bands;
    QList<LevelCurve> ionisation;
};

// The regions of the range: freeze-out below the start of saturation,
// saturation up to the intrinsic onset, intrinsic above it.
QList<GuideBand> Regions(const physics::Regimes &r) {
    long double freezeTo = r.fromK, saturationTo = r.toK;
    const auto onset = r.intrinsicOnset;
    long double intrinsicFrom = r.toK;
    if (onset.kind == physics::CrossingKind::Crossed)
        intrinsicFrom = onset.temperatureK;
    else if (onset.kind == physics::CrossingKind::AboveThroughout || r.levels.empty())
        intrinsicFrom = r.fromK;
    saturationTo = intrinsicFrom;
    freezeTo = r.saturationFromK ? std::min(*r.saturationFromK, intrinsicFrom) : intrinsicFrom;
    QList<GuideBand> bands;
    if (freezeTo > r.fromK)
        bands << GuideBand{QStringLiteral("凍結領域"), X(r.fromK), X(freezeTo), kFreezeOutShade};
    if (saturationTo > freezeTo)
        bands << GuideBand{QStringLiteral("飽和領域"), X(freezeTo), X(saturationTo),
                           kSaturationShade};
    if (r.toK > intrinsicFrom)
        bands << GuideBand{QStringLiteral("真性領域"), X(intrinsicFrom), X(r.toK), kIntrinsicShade};
    return bands;
}

Drawn Compute(const StateRecord &state) {
    Drawn d;
    const physics::Model model = EngineModel(state, state.Model);
    const std::vector<std::size_t> levels = physics::LevelsWithDensity(model);
    const auto details = SeriesDetails(state.Results, state, state.Model);

    GuideCurve ec{QStringLiteral("Ec"), kBandEdge, {}};
    GuideCurve ei{QStringLiteral("Ei"), kIntrinsic, {}};
    GuideCurve ni{QStringLiteral("ni"), kIntrinsic, {}};
    std::vector<GuideCurve> energies;
    for (std::size_t index : levels) {
        const bool donor = model.levels[index].kind == physics::LevelKind::Donor;
        energies.push_back({LevelName(model, index), donor ? kDonor : kAcceptor, {}});
        d.ionisation.append(LevelCurve{LevelName(model, index), {}});
    }
    // The results run from the warmest point down: 1000/T ascends.
    for (std::size_t i = 0; i < details.size(); ++i) {
        const physics::PointDetails &pd = details[i];
        const long double t = state.Results[i].T;
        if (!(t > 0)) continue;
        const double x = X(t);
        ec.points.append({x, static_cast<double>(pd.conductionEv)});
        ei.points.append({x, static_cast<double>(pd.intrinsic.levelEv)});
        if (pd.intrinsic.densityCm3 > 0)
            ni.points.append({x, static_cast<double>(pd.intrinsic.densityCm3)});
        for (std::size_t k = 0; k < levels.size(); ++k) {
            const physics::LevelDetail &level = pd.levels[levels[k]];
            energies[k].points.append({x, static_cast<double>(level.energyEv)});
            d.ionisation[static_cast<qsizetype>(k)].points.append(
                {x, static_cast<double>(level.ionised)});
        }
    }
    d.ef << ec << ei;
    for (GuideCurve &curve : energies)
        d.ef << curve;
    d.n << ni;
    d.p << ni;

    long double fromK = 0, toK = 0;
    for (const ResultPoint &point : state.Results) {
        if (!(point.T > 0)) continue;
        if (!(fromK > 0) || point.T < fromK) fromK = point.T;
        toK = std::max<long double>(toK, point.T);
    }
    if (fromK > 0 && toK > fromK) {
        const physics::Regimes r = physics::FindRegimes(model, fromK, toK);
        for (const physics::LevelRegime &level : r.levels)
            if (const auto t = level.half.At())
                d.marks << GuideMark{
                    LevelName(model, level.index) + QStringLiteral(" 50% ") + Kelvin(*t), X(*t),
                    level.level.kind == physics::LevelKind::Donor ? kDonor : kAcceptor};
        if (const auto t = r.intrinsicOnset.At())
            d.marks << GuideMark{QStringLiteral("真性 ") + Kelvin(*t), X(*t), kOnset};
        d.bands = Regions(r);
    }
    return d;
}

} // namespace

PhysicsGuides::PhysicsGuides(TForm1 &form, const WindowParts &parts)
    : QObject(&form), form_(form), charts_(parts.charts) {
    setObjectName(QStringLiteral("PhysicsGuides"));
    for (std::size_t i = 0; i < 3; ++i)
        layers_[i] = new GuideLayer(charts_[i]);
    ionisation_ = std::make_unique<IonisationTab>(parts.pages);
    layers_[3] = new GuideLayer(&ionisation_->chart());
    arrhenius_ = new ArrheniusTool(form, charts_[1], charts_[2], this);

    // After the items of "パラメータ" that are there, the model's last.
    QMenu *menu = &parts.menu;
    menu->addSeparator();
    toggle_ = menu->addAction(QStringLiteral("物理のガイドを表示"));
    toggle_->setObjectName(QStringLiteral("Guides1"));
    toggle_->setCheckable(true);
    toggle_->setChecked(true);
    connect(toggle_, &QAction::toggled, this, &PhysicsGuides::SetShown);
    QAction *analysis = menu->addAction(QStringLiteral("アレニウス解析…"));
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

void PhysicsGuides::Refresh() {
    const StateRecord &state = form_.state();
    failure_.clear();
    arrhenius_->Clear();
    Drawn d;
    if (!state.Results.empty()) {
        try {
            d = Compute(state);
        } catch (const std::exception &e) {
            // The guides are an aid: a model the engine cannot analyse
            // leaves the charts as they are, without them.
            failure_ = QString::fromStdString(e.what());
            d = Drawn{};
        }
    }
    layers_[0]->Set(d.ef, d.marks, d.bands);
    layers_[1]->Set(d.n, d.marks, d.bands);
    layers_[2]->Set(d.p, d.marks, d.bands);
    layers_[3]->Set({}, d.marks, d.bands);
    ionisation_->Show(d.ionisation);
}

} // namespace tessmar::ui
