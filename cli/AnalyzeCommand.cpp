// tessmar-cli analyze: the regimes of a sweep (or of a saved run) and, on
// request, the Arrhenius fit over a temperature range of its points.
#include <cmath>
#include <unistd.h>

#include "AnalysisReport.h"
#include "BatchPlatform.h"
#include "CliOutput.h"
#include "Commands.h"
#include "FileHandlers.h"
#include "FloatErrors.h"
#include "Messages.h"
#include "NumberText.h"
#include "SeriesDetails.h"

namespace tessmar::cli {

namespace {

bool AnySweepOption(const SweepOptions &o) {
    return !o.fields.empty() || !o.step.empty() || !o.preset.empty() || !o.solver.empty() ||
           !o.statistics.empty() || !o.material.empty() || !o.donors.empty() ||
           !o.acceptors.empty();
}

struct Range {
    long double fromK, toK;
};

// "T1:T2", two temperatures in kelvin, the first below the second.
std::optional<Range> ParseRange(const std::string &text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    try {
        const Range range{StrToFloat(text.substr(0, colon)), StrToFloat(text.substr(colon + 1))};
        if (!(range.fromK > 0 && range.fromK < range.toK && std::isfinite(range.toK)))
            return std::nullopt;
        return range;
    } catch (const ConvertError &) {
        return std::nullopt;
    }
}

// The regimes with the sweep's progress bar on standard error when it is a
// terminal: with many levels they take a while.
physics::Regimes RegimesWithProgress(const physics::Model &model, double fromK, double toK) {
    constexpr int kSteps = 1000;
    BatchPlatform platform(isatty(STDERR_FILENO) == 1);
    platform.SetProgressMax(kSteps);
    platform.ShowProgress();
    struct Hide {
        BatchPlatform &platform;
        ~Hide() { platform.HideProgress(); }
    } hide{platform};
    return physics::FindRegimes(model, fromK, toK, [&](std::size_t done, std::size_t total) {
        platform.SetProgressPosition(static_cast<int>(done * kSteps / total));
    });
}

} // namespace

int AnalyzeCommand(const std::vector<std::string> &args) {
    CLI::App command;
    SweepOptions options;
    AddSweepOptions(command, options);
    std::string file, arrhenius;
    bool json = false;
    command.add_option("FILE", file);
    command.add_option("--arrhenius", arrhenius)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    command.add_flag("--json", json);
    if (const auto status = ParseCommand(command, args)) return *status;
    if (!file.empty() && AnySweepOption(options))
        return UsageError("analyze takes a result FILE or sweep options, not both");
    std::optional<Range> range;
    if (!arrhenius.empty() && !(range = ParseRange(arrhenius)))
        return UsageError("--arrhenius takes T1:T2, two temperatures in K with T1 < T2, not '" +
                          ShownInMessage(arrhenius) + "'");

    StateRecord state;
    if (file.empty()) {
        if (const auto status = SweepFromOptions(options, state)) return *status;
    } else {
        BatchPlatform platform(false);
        LoadResultFile(state, platform, file);
        if (state.DataState != HeldData::Results)
            return Fail(kExitBadInput, platform.lastMessage.value_or("the file was not read"));
    }

    const physics::Model model = EngineModel(state, state.Model);
    // A sweep may start at 0 K; the regimes start at its first point above.
    double fromK = state.TempStart;
    if (!(fromK > 0))
        for (const ResultPoint &point : state.Results)
            if (point.T > 0 && (!(fromK > 0) || point.T < fromK)) fromK = point.T;
    Analysis analysis{RegimesWithProgress(model, fromK, state.TempEnd), std::nullopt};
    if (range)
        analysis.arrhenius =
            physics::FitArrhenius(model, CarrierSamples(state.Results), range->fromK, range->toK);
    return WriteStdout(json ? AnalysisJson(analysis) : AnalysisText(analysis))
               ? kExitOk
               : Fail(kExitWriteFailed, msg::kFileError);
}

} // namespace tessmar::cli
