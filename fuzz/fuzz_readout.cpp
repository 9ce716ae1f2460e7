// A result file loaded as `tessmar-cli readout FILE --at T` loads it, then
// the readout at a fuzzed temperature. Input: the temperature text up to the
// first line end, then the file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "FakePlatform.h"
#include "FileHandlers.h"
#include "FloatErrors.h"
#include "MessageIsHarmless.h"
#include "Messages.h"
#include "Readout.h"
#include "ReadoutHandler.h"

using namespace tessmar;

namespace {

// A file in memory with a path, rewritten for every input, so that the load
// goes through the same open and read as a file on disk.
class MemoryFile {
  public:
    MemoryFile() : fd_(::memfd_create("tessmar-fuzz", 0)) {
        if (fd_ < 0) std::abort();
        path_ = "/proc/self/fd/" + std::to_string(fd_);
    }
    const std::string &Write(std::string_view bytes) {
        if (::ftruncate(fd_, 0) != 0) std::abort();
        if (!bytes.empty() &&
            ::pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
            std::abort();
        return path_;
    }

  private:
    int fd_;
    std::string path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static MemoryFile file;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const auto split = input.find('\n');
    const std::string_view temperature = input.substr(0, split);
    const std::string_view bytes =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    test::FakePlatform platform;
    StateRecord s;
    try {
        LoadResultFile(s, platform, file.Write(bytes));
    } catch (const Error &) {
        if (s.DataState != HeldData::None || !s.Results.empty() || !platform.points.empty())
            std::abort();
        return 0;
    }
    // A refused file: one file-error box, the general one or a sentence of
    // its own (a settings line it cannot use), quoting nothing raw.
    if (s.DataState != HeldData::Results) {
        if (platform.messages.size() != 1 || platform.messages[0].caption != msg::kCaptionFileError)
            std::abort();
        fuzz::RequireHarmless(platform.messages[0].text);
        return 0;
    }
    if (static_cast<std::size_t>(s.PointCount) != s.Results.size()) std::abort();

    platform.edits[10] = std::string(temperature);
    try {
        Button2Click(s, platform);
    } catch (const Error &) {
        return 0;
    }
    // The header, then the selected point and at most ten warmer ones.
    if (platform.memo.empty() || platform.memo[0] != kReadoutHeader) std::abort();
    if (platform.memo.size() > 12) std::abort();
    if (platform.memo.size() == 1 &&
        (platform.messages.empty() || platform.messages.back().text != msg::kOutOfRange))
        std::abort();
    return 0;
}
