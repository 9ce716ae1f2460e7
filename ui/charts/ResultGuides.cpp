/*
 * Reduces the held points to a sample, then computes from it the curves, temperature marks, shaded
 * regions and transport values that the charts draw. SampleGuides packs what is needed from the
 * state into a request, and ComputeGuides works from that request alone, which lets it run on
 * another thread. The details are computed once per sample point and shared by AddCurves and
 * Transport, which pair details[i] with request.sample[i], so the two must stay equally long and
 * in the same order.
 */
#include "ResultGuides.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

#include "Catalogue.h"
#include "Decimation.h"
#include "InverseTemperature.h"
#include "PhysicsErrors.h"
#include "PointDetails.h"
#include "Regimes.h"
#include "SeriesDetails.h"
#include "Transport.h"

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

// The names on the guides, in the language installed (computed on the
// thread pool: the catalogue lookup is safe there).
struct GuideTexts {
    Q_DECLARE_TR_FUNCTIONS(GuideTexts)
};

QString LevelName(const physics::Model &model, std::size_t index) {
    const bool donor = model.levels[index].kind == physics::LevelKind::Donor;
    return (donor ? GuideTexts::tr("donor %1") : GuideTexts::tr("acceptor %1"))
        .arg(physics::NumberInKind(model.levels, index));
}

// Needs a temperature other than zero. 250 K gives 4 and 500 K gives 2, so order by x is the
// reverse of order by temperature.
double X(long double temperatureK) {
    return static_cast<double>(1000 / temperatureK);
}

QString Kelvin(long double t) {
    return QString::number(static_cast<double>(t), 'f', 1) + QStringLiteral(" K");
}

// The regions of the range: freeze-out below the start of saturation,
// saturation up to the intrinsic onset, intrinsic above it.
QList<GuideBand> Regions(const physics::Regimes &r) {
    // Without a crossing the intrinsic region starts at an end of the range: at fromK, which makes
    // the whole range intrinsic, for AboveThroughout or a model without levels, and otherwise at
    // toK, which leaves no intrinsic band.
    const auto onset = r.intrinsicOnset;
    long double intrinsicFrom = r.toK;
    if (onset.kind == physics::CrossingKind::Crossed)
        intrinsicFrom = onset.temperatureK;
    else if (onset.kind == physics::CrossingKind::AboveThroughout || r.levels.empty())
        intrinsicFrom = r.fromK;
    const long double saturationTo = intrinsicFrom;
    // Capped at the intrinsic start, so that freeze-out and saturation end there at the latest;
    // with no start of saturation, freeze-out runs up to it and the saturation band is dropped.
    // For 50 to 500 K with saturation from 125 K and the onset at 400 K, the bands are 50 to 125,
    // 125 to 400 and 400 to 500 K, or x from 20 to 8, 8 to 2.5 and 2.5 to 2.
    const long double freezeTo =
        r.saturationFromK ? std::min(*r.saturationFromK, intrinsicFrom) : intrinsicFrom;
    QList<GuideBand> bands;
    if (freezeTo > r.fromK)
        bands << GuideBand{GuideTexts::tr("凍結領域"), X(r.fromK), X(freezeTo), kFreezeOutShade};
    if (saturationTo > freezeTo)
        bands << GuideBand{GuideTexts::tr("飽和領域"), X(freezeTo), X(saturationTo),
                           kSaturationShade};
    if (r.toK > intrinsicFrom)
        bands << GuideBand{GuideTexts::tr("真性領域"), X(intrinsicFrom), X(r.toK), kIntrinsicShade};
    return bands;
}

// The curves along the sample: band edge, intrinsic level and density,
// every level's energy and ionised fraction.
void AddCurves(GuideDrawing &d, const GuideRequest &request,
               const std::vector<physics::PointDetails> &details) {
    const physics::Model &model = request.model;
    // Indices into model.levels. The energies and d.ionisation are filled in this order, so
    // position k means the same level in all three.
    const std::vector<std::size_t> levels = physics::LevelsWithDensity(model);
    GuideCurve ec{QStringLiteral("Ec"), kBandEdge, {}};
    GuideCurve ei{QStringLiteral("Ei"), kIntrinsic, {}};
    GuideCurve ni{QStringLiteral("ni"), kIntrinsic, {}};
    std::vector<GuideCurve> energies;
    for (std::size_t index : levels) {
        const bool donor = model.levels[index].kind == physics::LevelKind::Donor;
        energies.push_back({LevelName(model, index), donor ? kDonor : kAcceptor, {}});
        d.ionisation.append(LevelCurve{LevelName(model, index), {}});
    }
    for (std::size_t i = 0; i < details.size(); ++i) {
        const physics::PointDetails &pd = details[i];
        const long double t = request.sample[i].T;
        // Written this way round, the test skips NaN as well as zero and negative temperatures.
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
}

void AddRegimes(GuideDrawing &d, const GuideRequest &request) {
    // A single temperature, or no positive one (both ends still 0), leaves no range to divide, so
    // there are neither marks nor bands.
    if (!(request.fromK > 0 && request.toK > request.fromK)) return;
    const physics::Model &model = request.model;
    const physics::Regimes r = physics::FindRegimes(model, request.fromK, request.toK);
    for (const physics::LevelRegime &level : r.levels)
        if (const auto t = level.half.At())
            d.marks << GuideMark{
                LevelName(model, level.index) + QStringLiteral(" 50% ") + Kelvin(*t), X(*t),
                level.level.kind == physics::LevelKind::Donor ? kDonor : kAcceptor};
    if (const auto t = r.intrinsicOnset.At())
        d.marks << GuideMark{GuideTexts::tr("真性 %1").arg(Kelvin(*t)), X(*t), kOnset};
    d.bands = Regions(r);
}

// A value a logarithmic axis can show, or nothing.
void AppendPositive(QList<QPointF> &curve, double x, long double value) {
    // Tested after the narrowing to double, because a tiny positive long double can become 0 there
    // and a huge one infinity.
    const double v = static_cast<double>(value);
    if (v > 0 && std::isfinite(v)) curve.append({x, v});
}

// Each quantity drops its own unusable values, so the four curves may differ in length.
TransportCurves Transport(const GuideRequest &request,
                          const std::vector<physics::PointDetails> &details) {
    TransportCurves curves;
    curves.available = request.model.material.transport.has_value();
    if (!curves.available) return curves;
    try {
        for (std::size_t i = 0; i < details.size(); ++i) {
            const long double t = request.sample[i].T;
            if (!(t > 0)) continue;
            const physics::TransportValues v = TransportOfDetails(request.model, details[i]);
            const double x = X(t);
            AppendPositive(curves.electronMobility, x, v.electronMobilityCm2);
            AppendPositive(curves.holeMobility, x, v.holeMobilityCm2);
            AppendPositive(curves.hallMobility, x, v.hallMobilityCm2);
            AppendPositive(curves.resistivity, x, v.resistivityOhmCm);
        }
    } catch (const std::exception &e) {
        // One failing point discards what the earlier points gave. The flag stays true, since the
        // material does hold constants and the failure text gives the reason.
        curves = TransportCurves{true, {}, {}, {}, {}, i18n::ErrorText(e)};
    }
    return curves;
}

} // namespace

GuideRequest SampleGuides(const StateRecord &state, int columns) {
    GuideRequest request{EngineModel(state, state.Model), state.Model, {}, 0, 0};
    const ResultSeries &results = state.Results;
    // (1000/T, EF) of the points as the EF chart holds them, X ascending.
    std::vector<qsizetype> order(results.size());
    // The results stay as held and only their indices are put in order of x. For points at 100,
    // 200 and 400 K, x is 10, 5 and 2.5, and the order becomes 2, 1, 0.
    std::iota(order.begin(), order.end(), qsizetype{0});
    const auto x = [&](qsizetype i) {
        return InverseTemperature(static_cast<double>(results[static_cast<std::size_t>(i)].T));
    };
    // Results already in order skip the sort; otherwise the stable sort keeps points of equal x in
    // the order held.
    if (!std::is_sorted(order.begin(), order.end(),
                        [&](qsizetype a, qsizetype b) { return x(a) < x(b); }))
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return x(a) < x(b); });
    QList<QPointF> line;
    line.reserve(static_cast<qsizetype>(order.size()));
    for (const qsizetype i : order)
        line.append({x(i), static_cast<double>(results[static_cast<std::size_t>(i)].EF)});
    for (const ResultPoint &point : results) {
        if (!(point.T > 0)) continue;
        // A fromK of 0 means that none has been found yet, so the first positive temperature takes
        // its place.
        if (!(request.fromK > 0) || point.T < request.fromK) request.fromK = point.T;
        request.toK = std::max<long double>(request.toK, point.T);
    }
    const double xMin = line.isEmpty() ? 0 : line.front().x();
    const double xMax = line.isEmpty() ? 0 : line.back().x();
    // The indices returned count positions in the line, not in the results: with the three points
    // above, index 0 leads through the order to result 2, the one at 400 K.
    const QList<qsizetype> kept = IndicesToDraw(line, false, {xMin, xMax, columns});
    request.sample.reserve(static_cast<std::size_t>(kept.size()));
    for (const qsizetype k : kept)
        request.sample.push_back(
            results[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])]);
    return request;
}

GuideDrawing ComputeGuides(const GuideRequest &request) {
    GuideDrawing d;
    if (request.sample.empty()) return d;
    std::vector<physics::PointDetails> details;
    try {
        details.reserve(request.sample.size());
        for (const ResultPoint &point : request.sample)
            details.push_back(DetailsOfPoint(request.model, request.settings, point));
        AddCurves(d, request, details);
        AddRegimes(d, request);
    } catch (const std::exception &e) {
        // The guides are an aid: a model the engine cannot analyse leaves
        // the charts as they are, without them, and the note says why.
        GuideDrawing failed;
        // The text is set in both places, since the transport pages are given the transport curves
        // alone.
        failed.failure = i18n::ErrorText(e);
        failed.transport.available = request.model.material.transport.has_value();
        failed.transport.failure = failed.failure;
        return failed;
    }
    // Transport catches the engine's exceptions itself, so its failure leaves the guides computed
    // above in place.
    d.transport = Transport(request, details);
    return d;
}

} // namespace tessmar::ui
