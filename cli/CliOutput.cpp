#include "CliOutput.h"

#include <cstdio>

#include "CliText.h"
#include "Messages.h"
#include "SafeFileWriter.h"

namespace tessmar::cli {

int Fail(int status, const std::string &message) {
    std::fprintf(stderr, "tessmar-cli: %s\n", message.c_str());
    return status;
}

int UsageError(const std::string &message) {
    const std::string hint = CliText(QT_TRANSLATE_NOOP("tessmar-cli", "Try 'tessmar-cli --help'."));
    std::fprintf(stderr, "tessmar-cli: %s\n%s\n", message.c_str(), hint.c_str());
    return kExitBadInput;
}

void Warn(const std::string &message) {
    const std::string line = CliText(QT_TRANSLATE_NOOP("tessmar-cli", "warning: %1"), {message});
    std::fprintf(stderr, "tessmar-cli: %s\n", line.c_str());
}

bool WriteStdout(std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
           std::fflush(stdout) == 0;
}

int WriteListing(std::string_view text) {
    return WriteStdout(text)
               ? kExitOk
               : Fail(kExitWriteFailed,
                      CliText(QT_TRANSLATE_NOOP("tessmar-cli", "cannot write the list")));
}

int WriteOutput(const std::string &path, const std::string &bytes) {
    const bool ok =
        path.empty() || path == "-" ? WriteStdout(bytes) : WriteFileAtomically(path, bytes);
    return ok ? kExitOk : Fail(kExitWriteFailed, FileErrorText());
}

std::string FileErrorText() {
    return Shown(MessageText{msg::kContext, msg::kFileError, {}});
}

std::vector<std::string> Reversed(const std::vector<std::string> &args) {
    return {args.rbegin(), args.rend()};
}

} // namespace tessmar::cli
