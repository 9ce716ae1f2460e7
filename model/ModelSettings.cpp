#include "ModelSettings.h"

#include <string>

namespace tessmar {

namespace {

bool SameMaterial(const physics::Material &a, const physics::Material &b) {
    return a.name == b.name && a.electronVoltJ == b.electronVoltJ &&
           a.boltzmannJPerK == b.boltzmannJPerK && a.planckJs == b.planckJs && a.twoPi == b.twoPi &&
           a.gap0J == b.gap0J && a.gapAlphaJPerK == b.gapAlphaJPerK && a.gapBetaK == b.gapBetaK &&
           a.donorDegeneracy == b.donorDegeneracy && a.acceptorDegeneracy == b.acceptorDegeneracy &&
           a.states == b.states;
}

} // namespace

std::string_view SolverName(SolverKind solver) {
    return solver == SolverKind::Accurate ? "accurate" : "classic";
}

std::optional<SolverKind> SolverFromName(std::string_view name) {
    if (name == "classic") return SolverKind::Classic;
    if (name == "accurate") return SolverKind::Accurate;
    return std::nullopt;
}

bool IsClassic(const ModelSettings &s) {
    return s.solver == SolverKind::Classic && s.statistics == physics::Statistics::Boltzmann &&
           s.extraLevels.empty() && SameMaterial(s.material, physics::ClassicMaterial());
}

physics::Model EngineModel(const ParameterSet &p, const ModelSettings &settings) {
    using physics::Level;
    using physics::LevelKind;
    physics::Model model;
    model.material = settings.material;
    model.statistics = settings.statistics;
    // The window's fields: depth and density, the material's degeneracy.
    model.levels = {
        Level(LevelKind::Donor, p.Ed1, p.Nd1),
        Level(LevelKind::Donor, p.Ed2, p.Nd2),
    };
    // Donors first, then acceptors, each kind numbered in the order held.
    for (const Level &level : settings.extraLevels)
        if (level.kind == LevelKind::Donor) model.levels.push_back(level);
    model.levels.push_back(Level(LevelKind::Acceptor, p.Ea1, p.Na1));
    model.levels.push_back(Level(LevelKind::Acceptor, p.Ea2, p.Na2));
    for (const Level &level : settings.extraLevels)
        if (level.kind == LevelKind::Acceptor) model.levels.push_back(level);
    return model;
}

std::optional<MessageText> ModelSummaryText(const ModelSettings &s) {
    if (IsClassic(s)) return std::nullopt;
    // The solver's, the statistics' and the material's names are those of
    // the result file and the command line, the same in every language.
    std::vector<MessageArgument> args = {std::string(SolverName(s.solver)),
                                         std::string(physics::StatisticsName(s.statistics)),
                                         s.material.name};
    if (s.extraLevels.empty())
        return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1 · %2 · %3"), std::move(args));
    args.emplace_back(std::to_string(4 + s.extraLevels.size()));
    return EngineMessage(QT_TRANSLATE_NOOP("tessmar", "%1 · %2 · %3 · %4 levels"), std::move(args));
}

std::string ModelSummary(const ModelSettings &s) {
    const auto text = ModelSummaryText(s);
    return text ? text->Render() : "";
}

} // namespace tessmar
