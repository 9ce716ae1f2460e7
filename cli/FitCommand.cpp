// tessmar-cli fit: the depths and densities of chosen levels fitted to
// measured carrier densities, printed as a table or JSON; with -o, the
// sweep of the fitted model over the data's temperatures as a result file.
#include <algorithm>
#include <cmath>
#include <optional>

#include <unistd.h>

#include "CliOutput.h"
#include "Commands.h"
#include "FileHandlers.h"
#include "FitProgressLine.h"
#include "FitReport.h"
#include "HallData.h"
#include "Messages.h"
#include "ModelFit.h"
#include "NumberText.h"
#include "ParameterTexts.h"
#include "ReadParameters.h"
#include "SweepHandler.h"
#include "SweepOptions.h"

namespace tessmar::cli {

namespace {

using physics::FitParameter;
using physics::FitQuantity;
using physics::LevelKind;

// The sweep of -o: the finest step of the list that keeps it within this
// many points (0.5 K for 25 K to 500 K).
constexpr long double kFittedSweepPoints = 1000;

// The edit box of a field level's parameter; 0 for a further level.
int EditOf(const FitParameter &p) {
    if (p.number > 2) return 0;
    const bool donor = p.kind == LevelKind::Donor;
    if (p.quantity == FitQuantity::Depth)
        return donor ? kEditEd1 + p.number - 1 : kEditEa1 + p.number - 1;
    return donor ? kEditNd1 + p.number - 1 : kEditNa1 + p.number - 1;
}

// Writes a fitted value where the sweep reads it: the field, or the further
// level of that number (3, 4, ... of its kind, in the order held).
void SetFitted(const FitParameter &p, long double value, BatchPlatform &platform,
               ModelSettings &settings) {
    if (physics::IsTransportParameter(p)) {
        physics::Model model{settings.material, physics::Statistics::Boltzmann, {}};
        physics::SetValueIn(model, p, value);
        settings.material = model.material;
        return;
    }
    if (const int edit = EditOf(p)) {
        platform.SetEditText(edit, FloatToStr(static_cast<double>(value)));
        return;
    }
    int number = 2;
    for (physics::Level &level : settings.extraLevels)
        if (level.kind == p.kind && ++number == p.number)
            (p.quantity == FitQuantity::Depth ? level.depthMeV : level.densityCm3) = value;
}

// The index of the finest step that keeps the fitted sweep within
// kFittedSweepPoints points, the coarsest where none does.
int StepIndexFor(long double span) {
    for (int k = 0; k < kStepCount; ++k)
        if (span / StrToFloat(kStepTexts[k]) + 1 <= kFittedSweepPoints) return k;
    return kStepCount - 1;
}

// The sweep of -o spans the data's temperatures where no --start or --end
// says otherwise; returns " from A K to B K", the range in force, for a
// message.
std::string SpanTheData(const physics::HallData &data, const SweepOptions &options,
                        BatchPlatform &platform) {
    const physics::TemperatureSpan span = physics::SpanOf(data);
    if (!options.fields.count(kEditTempStart))
        platform.SetEditText(kEditTempStart, FloatToStr(static_cast<double>(span.coldestK)));
    if (!options.fields.count(kEditTempEnd))
        platform.SetEditText(kEditTempEnd, FloatToStr(static_cast<double>(span.warmestK)));
    if (options.step.empty()) platform.comboIndex = StepIndexFor(span.warmestK - span.coldestK);
    return " from " + ShownInMessage(platform.EditText(kEditTempStart)) + " K to " +
           ShownInMessage(platform.EditText(kEditTempEnd)) + " K";
}

// "a,b,,c" as its four items, the empty one among them.
std::vector<std::string> SplitList(const std::string &list) {
    std::vector<std::string> items;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = list.find(',', begin)) != std::string::npos; begin = comma + 1)
        items.push_back(list.substr(begin, comma - begin));
    items.push_back(list.substr(begin));
    return items;
}

// The residual table lists every point of data up to this many; longer
// data are thinned to it unless --residuals says otherwise.
constexpr std::size_t kDefaultResidualRows = 1000;

// "all", "none" or a whole number of rows.
std::optional<std::size_t> ResidualRows(const std::string &text) {
    if (text == "all") return kAllResiduals;
    if (text == "none") return 0;
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::stoul(text));
}

constexpr EditBox kLevelEdits[] = {kEditEd1, kEditEd2, kEditEa1, kEditEa2,
                                   kEditNd1, kEditNd2, kEditNa1, kEditNa2};

} // namespace

int FitCommand(const std::vector<std::string> &args) {
    CLI::App command;
    SweepOptions options;
    AddSweepOptions(command, options);
    std::string dataPath, output, hallFactorText, carriersText, iterationsText, residualsText;
    std::vector<std::string> freeNames;
    bool json = false;
    command.add_option("DATA", dataPath);
    command.add_option("--free", freeNames)->allow_extra_args(false);
    for (auto [name, value] : {std::pair{"--hall-factor", &hallFactorText},
                               {"--carriers", &carriersText},
                               {"--max-iterations", &iterationsText},
                               {"--residuals", &residualsText},
                               {"-o", &output}})
        command.add_option(name, *value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_flag("--json", json);
    if (const auto status = ParseCommand(command, args)) return *status;
    if (dataPath.empty() || freeNames.empty())
        return UsageError("fit needs a DATA file and --free LIST");
    if (output == "-") return UsageError("fit -o needs a file: the table goes to standard output");

    physics::FitRequest request;
    for (const std::string &list : freeNames)
        for (std::string name : SplitList(list)) {
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (name.empty())
                return UsageError("--free: '" + ShownInMessage(list) +
                                  "' has an empty name; list the parameters separated by "
                                  "commas (ed1,nd1)");
            const auto parameter = physics::FitParameterFromName(name);
            if (!parameter)
                return UsageError("--free: unknown parameter '" + ShownInMessage(name) +
                                  "' (ed1 ed2 ea1 ea2 nd1 nd2 na1 na2, mu_l300_n beta_n r_n "
                                  "mu_l300_p beta_p r_p)");
            request.free.push_back(*parameter);
        }
    if (!hallFactorText.empty()) {
        try {
            request.hallFactor = StrToFloat(hallFactorText);
        } catch (const ConvertError &) {
            request.hallFactor = 0;
        }
        // Within the range of doubles: the model's densities are compared
        // with r n_H, which must stay a number.
        if (!(request.hallFactor > 0 && std::isfinite(static_cast<double>(request.hallFactor))))
            return UsageError("--hall-factor must be a number above 0 and below 1.8e308, not '" +
                              ShownInMessage(hallFactorText) + "'");
    }
    if (!iterationsText.empty()) {
        long double iterations = 0;
        try {
            iterations = StrToFloat(iterationsText);
        } catch (const ConvertError &) {
        }
        if (!(iterations >= 1 && iterations <= 1e6 && iterations == std::floor(iterations)))
            return UsageError("--max-iterations must be a whole number from 1, not '" +
                              ShownInMessage(iterationsText) + "'");
        request.maxIterations = static_cast<int>(iterations);
    }

    std::size_t residualRows = kDefaultResidualRows;
    if (!residualsText.empty()) {
        const auto rows = ResidualRows(residualsText);
        if (!rows)
            return UsageError("--residuals must be all, none or a whole number of rows, not '" +
                              ShownInMessage(residualsText) + "'");
        residualRows = *rows;
    }

    request.data = physics::ReadHallDataFile(dataPath);
    if (!carriersText.empty()) {
        if (carriersText != "n" && carriersText != "p")
            return UsageError("--carriers must be n or p");
        const auto carriers =
            carriersText == "n" ? physics::Carriers::Electrons : physics::Carriers::Holes;
        if (request.data.carriers && *request.data.carriers != carriers)
            return Fail(kExitBadInput,
                        "--carriers " + carriersText + " contradicts the data's " +
                            "header, which names " +
                            (carriers == physics::Carriers::Holes ? "n_cm3" : "p_cm3"));
        request.carriers = carriers;
    }
    for (const std::string &column : request.data.unusedColumns)
        Warn("the column '" + ShownInMessage(column) + "' of the data is not used");

    // The levels not given are empty; the free ones not given start from
    // the data.
    BatchPlatform platform(false);
    StateRecord state;
    try {
        for (const EditBox edit : kLevelEdits)
            platform.SetEditText(edit, "0");
        ApplyFields(options, platform);
        // The model is solved at the data's temperatures and, for -o, over
        // the sweep's: a level must lie in the gap at the coldest of them.
        // The sweep of -o starts at the data's coldest unless --start says.
        long double coldest = physics::SpanOf(request.data).coldestK;
        if (!output.empty() && options.fields.count(kEditTempStart))
            coldest = std::min(coldest, ColdestTemperature(platform).value_or(coldest));
        state.Model = ModelOf(options, coldest, SolverKind::Accurate);
    } catch (const OptionError &error) {
        return UsageError(error.message);
    }
    if (!ReadParameters(state, platform))
        return Fail(kExitBadInput, platform.lastMessage.value_or("the parameters were refused"));
    request.model = EngineModel(state, state.Model);

    physics::FitResult fit;
    {
        FitProgressLine progress(isatty(STDERR_FILENO) == 1);
        progress.Follow(request);
        fit = physics::FitModel(request);
    }
    const bool converged = fit.status == physics::FitStatus::Converged;
    if (json || converged) {
        const std::string text =
            json ? FitJson(fit)
                 : FitTable(fit, ModelSummary(state.Model), request.hallFactor, residualRows);
        if (!WriteStdout(text)) return Fail(kExitWriteFailed, msg::kFileError);
    }
    if (!converged) return Fail(kExitNotConverged, fit.message);

    if (output.empty()) return kExitOk;
    for (const auto &e : fit.estimates)
        SetFitted(e.parameter, e.value, platform, state.Model);
    const std::string range = SpanTheData(request.data, options, platform);
    Button1Click(state, platform);
    if (state.DataState != HeldData::Results)
        return Fail(kExitBadInput, "-o: the sweep of the fitted model" + range + ": " +
                                       platform.lastMessage.value_or("it failed"));
    return WriteOutput(output, ResultFileBytes(state));
}

} // namespace tessmar::cli
