// The calculation model of a sweep beyond the classic parameter set: which
// solver, which carrier statistics, which material, and the levels beyond
// the four of the window's fields. The default is the classic model.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "MessageText.h"
#include "Model.h"
#include "ParameterSet.h"

namespace tessmar {

enum class SolverKind {
    Classic,  // the bisection between the band edges (ClassicSearch.h)
    Accurate, // the root to extended precision (AccurateSolver.h)
};

std::string_view SolverName(SolverKind solver); // "classic", "accurate"
std::optional<SolverKind> SolverFromName(std::string_view name);

struct ModelSettings {
    SolverKind solver = SolverKind::Classic;
    physics::Statistics statistics = physics::Statistics::Boltzmann;
    physics::Material material = physics::ClassicMaterial();
    // Donor and acceptor levels after the field levels: numbered 3, 4, ...
    // in their kind.
    std::vector<physics::Level> extraLevels;
};

// True for the classic model: classic search, Boltzmann statistics, the
// classic material, no further levels. Only then is every classic result
// kept bit for bit.
bool IsClassic(const ModelSettings &settings);

// The engine's model of a parameter set: the four field levels as entered
// (donors 1 and 2, acceptors 1 and 2, with the material's degeneracies),
// then the further levels. Levels of density 0 stay, numbered, and add
// nothing.
physics::Model EngineModel(const ParameterSet &parameters, const ModelSettings &settings);

// A short line naming a model that is not the classic one, e.g.
// "accurate · fermi-dirac · si · 5 levels"; "" for the classic model.
// ModelSummaryText is the line as a catalogue text (nullopt for the
// classic model), ModelSummary its source text.
std::optional<MessageText> ModelSummaryText(const ModelSettings &settings);
std::string ModelSummary(const ModelSettings &settings);

} // namespace tessmar
