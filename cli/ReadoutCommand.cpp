// tessmar-cli readout: the readout table of a saved result file.
#include "BatchPlatform.h"
#include "CliOutput.h"
#include "CliText.h"
#include "Commands.h"
#include "FileHandlers.h"
#include "Messages.h"
#include "ParameterTexts.h"
#include "ReadoutHandler.h"

namespace tessmar::cli {

int ReadoutCommand(const std::vector<std::string> &args) {
    CLI::App command;
    std::string file, at;
    command.add_option("FILE", file);
    command.add_option("--at", at)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    if (const auto status = ParseCommand(command, args)) return *status;
    if (file.empty() || at.empty())
        return UsageError(
            CliText(QT_TRANSLATE_NOOP("tessmar-cli", "readout needs a FILE and --at T")));

    BatchPlatform platform(false);
    StateRecord state;
    LoadResultFile(state, platform, file);
    if (state.DataState != HeldData::Results)
        return Fail(kExitBadInput, platform.ShownLastMessage(""));
    platform.SetEditText(kEditReadoutTemp, at);
    Button2Click(state, platform);
    std::string text;
    for (const auto &line : platform.memo)
        text += line + '\n';
    if (!WriteStdout(text)) return Fail(kExitWriteFailed, FileErrorText());
    return platform.lastMessage ? Fail(kExitBadInput, platform.ShownLastMessage("")) : kExitOk;
}

} // namespace tessmar::cli
