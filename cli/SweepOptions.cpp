#include "SweepOptions.h"

#include "FloatErrors.h"
#include "MaterialFile.h"
#include "ModelTrailer.h"
#include "NumberText.h"
#include "ParameterTexts.h"
#include "PresetHandlers.h"
#include "Presets.h"

namespace tessmar::cli {

namespace {

struct FieldOption {
    const char *name;
    EditBox edit;
    const char *help;
};

constexpr FieldOption kFieldOptions[] = {
    {"--ed1", kEditEd1, "donor level 1 below the conduction band, meV"},
    {"--ed2", kEditEd2, "donor level 2, meV"},
    {"--ea1", kEditEa1, "acceptor level 1 above the valence band, meV"},
    {"--ea2", kEditEa2, "acceptor level 2, meV"},
    {"--nd1", kEditNd1, "donor density 1, cm^-3"},
    {"--nd2", kEditNd2, "donor density 2, cm^-3"},
    {"--na1", kEditNa1, "acceptor density 1, cm^-3"},
    {"--na2", kEditNa2, "acceptor density 2, cm^-3"},
    {"--start", kEditTempStart, "start temperature, K"},
    {"--end", kEditTempEnd, "end temperature, K"},
};

// "MEV:CM3[:G]" as a level of the given kind, checked as every level is
// (Level.h) for the material and the coldest temperature of the run.
physics::Level ParseLevel(physics::LevelKind kind, const std::string &option,
                          const std::string &text, const physics::Material &material,
                          std::optional<long double> coldestK) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        parts.push_back(text.substr(start, colon - start));
    parts.push_back(text.substr(start));
    if (parts.size() != 2 && parts.size() != 3)
        throw OptionError{option + " takes MEV:CM3 or MEV:CM3:G, not '" + ShownInMessage(text) +
                          "'"};
    physics::Level level{kind, StrToFloat(parts[0]), StrToFloat(parts[1]), std::nullopt};
    if (parts.size() == 3) level.degeneracy = StrToFloat(parts[2]);
    if (const auto problem = physics::LevelProblem(level, material, coldestK))
        throw OptionError{option + " " + ShownInMessage(text) + ": " + *problem};
    return level;
}

} // namespace

const char *const kSweepOptionsHelp =
    "  --ed1 meV --ed2 meV    donor levels below the conduction band     (39, 0)\n"
    "  --ea1 meV --ea2 meV    acceptor levels above the valence band     (0, 0)\n"
    "  --nd1 N --nd2 N        donor densities, cm^-3                     (1E16, 0)\n"
    "  --na1 N --na2 N        acceptor densities, cm^-3                  (0, 0)\n"
    "  --start K --end K      start and end temperature                  (10, 700)\n"
    "  --step 0.05|0.1|0.5|1|5|10   temperature step, K                  (0.1)\n"
    "  --preset 1-4           doping of the parameter menu's presets; options given\n"
    "                         explicitly override it\n"
    "  --solver classic|accurate           the classic bisection (default) or the\n"
    "                         root to extended precision\n"
    "  --statistics boltzmann|fermi-dirac  carrier statistics (boltzmann)\n"
    "  --material NAME|FILE   classic (default), si, ge, gaas, 4h-sic, or a JSON file\n"
    "  --donor MEV:CM3[:G]    a further donor level (repeatable), after Ed1 and Ed2\n"
    "  --acceptor MEV:CM3[:G] a further acceptor level (repeatable), after Ea1 and Ea2\n";

void AddSweepOptions(CLI::App &command, SweepOptions &options) {
    for (const FieldOption &field : kFieldOptions)
        command
            .add_option_function<std::string>(
                field.name,
                [&options, edit = field.edit](const std::string &text) {
                    options.fields[edit] = text;
                },
                field.help)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Given twice, the last one counts, as for the fields above.
    for (auto [name, value] : {std::pair{"--step", &options.step},
                               {"--preset", &options.preset},
                               {"--solver", &options.solver},
                               {"--statistics", &options.statistics},
                               {"--material", &options.material}})
        command.add_option(name, *value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_option("--donor", options.donors)->allow_extra_args(false);
    command.add_option("--acceptor", options.acceptors)->allow_extra_args(false);
}

void ApplyFields(const SweepOptions &options, BatchPlatform &platform) {
    if (!options.step.empty()) {
        int index = -1;
        for (int k = 0; k < kStepCount; ++k)
            if (options.step == kStepTexts[k]) index = k;
        if (index < 0) throw OptionError{"--step must be one of 0.05, 0.1, 0.5, 1, 5, 10"};
        platform.comboIndex = index;
    }
    if (!options.preset.empty()) {
        const std::string &p = options.preset;
        if (p.size() != 1 || p[0] < '1' || p[0] > '0' + kPresetCount)
            throw OptionError{"--preset must be 1, 2, 3 or 4"};
        ApplyPreset(p[0] - '0', platform);
    }
    for (const auto &[edit, text] : options.fields)
        platform.SetEditText(edit, text);
}

ModelSettings ModelOf(const SweepOptions &options, std::optional<long double> coldestK) {
    ModelSettings settings;
    if (!options.solver.empty()) {
        const auto solver = SolverFromName(options.solver);
        if (!solver) throw OptionError{"--solver must be classic or accurate"};
        settings.solver = *solver;
    }
    if (!options.statistics.empty()) {
        const auto statistics = physics::StatisticsFromName(options.statistics);
        if (!statistics) throw OptionError{"--statistics must be boltzmann or fermi-dirac"};
        settings.statistics = *statistics;
    }
    if (!options.material.empty()) settings.material = physics::LoadMaterial(options.material);
    for (const std::string &text : options.donors)
        settings.extraLevels.push_back(
            ParseLevel(physics::LevelKind::Donor, "--donor", text, settings.material, coldestK));
    for (const std::string &text : options.acceptors)
        settings.extraLevels.push_back(ParseLevel(physics::LevelKind::Acceptor, "--acceptor", text,
                                                  settings.material, coldestK));
    // The model goes after the rows of the result file: one the reader
    // would refuse is refused now, before the sweep.
    try {
        FormatModelTrailer(settings);
    } catch (const Error &error) {
        throw OptionError{error.what()};
    }
    return settings;
}

std::optional<long double> ColdestTemperature(BatchPlatform &platform) {
    try {
        const long double start = StrToFloat(platform.EditText(kEditTempStart));
        const long double end = StrToFloat(platform.EditText(kEditTempEnd));
        if (start > 0 && end > 0) return std::min(start, end);
    } catch (const ConvertError &) {
    }
    return std::nullopt;
}

std::optional<std::string> LeftOver(const CLI::App &command) {
    const auto rest = command.remaining();
    if (rest.empty()) return std::nullopt;
    const std::string &first = rest.front();
    if (first.size() > 1 && first[0] == '-') return "unknown option " + ShownInMessage(first);
    return "unexpected argument '" + ShownInMessage(first) + "'";
}

std::optional<std::string> EmptyValue(const CLI::App &command) {
    for (const CLI::Option *option : command.get_options()) {
        if (option->count() == 0 || option->get_expected_max() == 0) continue; // a flag
        const std::string name = option->get_name();
        for (const std::string &value : option->results())
            if (value.empty())
                return name.rfind('-', 0) == 0
                           ? "option " + ShownInMessage(name) + " needs a value, not an empty text"
                           : "the " + ShownInMessage(name) + " given is an empty text";
    }
    return std::nullopt;
}

std::string MissingValue(const CLI::ParseError &error) {
    const std::string what = error.what();
    const auto colon = what.find(':');
    return "option " + ShownInMessage(what.substr(0, colon)) + " needs a value";
}

} // namespace tessmar::cli
