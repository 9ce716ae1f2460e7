// File > Save when the file system says no: a read-only folder or target, a
// full disk, a size limit, a folder in the way; and a save ended half-way by
// a signal.
// Whatever happens, the file that was there survives, and the program keeps
// its results and says that the file could not be written.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "FakePlatform.h"
#include "FileHandlers.h"
#include "Messages.h"
#include "ResultStore.h"
#include "SafeFileWriter.h"
#include "StartupParameters.h"
#include "StateHelpers.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::DropRoot;
using tessmar::test::FakePlatform;
using tessmar::test::ReadBytes;
using tessmar::test::RunInChild;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

const std::string kOldContents = "the file that was there\r\n";

// Temporary files of a save that did not finish.
int LeftoverTempFiles(const std::filesystem::path &folder) {
    int count = 0;
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(".tessmar-save-")) ++count;
    return count;
}

// Results whose file is about 150 KB: more than the small file systems hold.
StateRecord HeldResults() {
    StateRecord s = tessmar::test::StartupParameters();
    for (int i = 0; i < 2000; ++i)
        AppendPoint(s, 700 - i * 0.1, 0.486163166980486, 2.15144355611953e16, 1.15225046689368e16);
    s.PointCount = 2000;
    s.DataState = HeldData::Results;
    return s;
}

// A file system of its own, private to this process: a mount namespace, as
// root or else inside a user namespace, which lets an ordinary user mount a
// tmpfs too. Gone with the process, so nothing is left mounted.
bool PrivateMountNamespace() {
    if (::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << uid << ' ' << uid << " 1";
    std::ofstream("/proc/self/gid_map") << gid << ' ' << gid << " 1";
    return true;
}

// Where the save goes and the fault it meets; skip says why the fault
// cannot be made here.
struct Target {
    std::string path;
    std::string skip;
};

struct SaveFaultCase {
    const char *name;
    std::function<Target(const TempDir &)> arrange; // runs in the child, as root if we are
    bool asOrdinaryUser;                            // save as nobody after arranging
};

void PrintTo(const SaveFaultCase &c, std::ostream *os) {
    *os << c.name;
}

Target ReadOnlyFolder(const TempDir &dir) {
    WriteBytes(dir.File("kekka01.dat"), kOldContents);
    ::chmod(dir.File("kekka01.dat").c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    return {dir.File("kekka01.dat"), ""};
}

// A file the user protected: not writable, in a folder that is.
Target ReadOnlyTarget(const TempDir &dir) {
    WriteBytes(dir.File("kekka01.dat"), kOldContents);
    ::chmod(dir.File("kekka01.dat").c_str(), 0444);
    ::chmod(dir.path().c_str(), 0777);
    return {dir.File("kekka01.dat"), ""};
}

Target DiskFull(const TempDir &dir) {
    if (!PrivateMountNamespace()) return {"", "no mount namespace can be made here"};
    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    const std::string mountPoint = dir.File("small");
    ::mkdir(mountPoint.c_str(), 0755);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        return {"", "a tmpfs cannot be mounted here"};
    const std::string path = mountPoint + "/kekka01.dat";
    WriteBytes(path, kOldContents);
    return {path, ""};
}

// A file size limit stands for a disk that fills during the write, without
// any privilege. SIGXFSZ keeps its default action, which would end the
// process at the limit: the save must see the write fail with EFBIG instead.
Target FileSizeLimit(const TempDir &dir) {
    WriteBytes(dir.File("kekka01.dat"), kOldContents);
    const rlimit limit{16 * 1024, 16 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return {dir.File("kekka01.dat"), ""};
}

Target TargetIsAFolder(const TempDir &dir) {
    std::filesystem::create_directory(dir.File("kekka01.dat"));
    WriteBytes(dir.File("kekka01.dat/inside.dat"), kOldContents);
    return {dir.File("kekka01.dat"), ""};
}

// What was at the target is there as before: the old file, or the folder
// with its file.
bool OldIntact(const std::string &path) {
    if (std::filesystem::is_directory(path)) return ReadBytes(path + "/inside.dat") == kOldContents;
    return ReadBytes(path) == kOldContents;
}

class SaveFault : public ::testing::TestWithParam<SaveFaultCase> {};

TEST_P(SaveFault, KeepsTheOldFileAndTheResultsAndReports) {
    const SaveFaultCase &c = GetParam();
    TempDir dir;
    const auto child = RunInChild([&]() -> std::vector<std::string> {
        const Target target = c.arrange(dir);
        if (!target.skip.empty()) return {"skip", target.skip};
        if (c.asOrdinaryUser && !DropRoot()) return {"skip", "cannot drop root"};
        StateRecord s = HeldResults();
        const StateRecord before = s;
        FakePlatform ui;
        ui.paths = {target.path};
        Save1Click(s, ui);
        const bool kept = s.DataState == HeldData::Results && s.PointCount == before.PointCount &&
                          s.Results == before.Results;
        const auto folder = std::filesystem::path(target.path).parent_path();
        return {"ran",
                std::to_string(ui.messages.size()),
                ui.messages.empty() ? "" : ui.messages[0].text,
                ui.messages.empty() ? "" : ui.messages[0].caption,
                ui.messages.empty() ? "" : std::to_string(ui.messages[0].flags),
                kept ? "kept" : "lost",
                OldIntact(target.path) ? "intact" : "damaged",
                std::to_string(LeftoverTempFiles(folder))};
    });
    ::chmod(dir.path().c_str(), 0700);
    ASSERT_TRUE(child.exited) << child.failure;
    ASSERT_GE(child.fields.size(), 2u);
    if (child.fields[0] == "skip") GTEST_SKIP() << child.fields[1];
    ASSERT_EQ(child.fields.size(), 8u);
    EXPECT_EQ(child.fields[1], "1") << "one message";
    EXPECT_EQ(child.fields[2], msg::kFileError);
    EXPECT_EQ(child.fields[3], msg::kCaptionFileError);
    EXPECT_EQ(child.fields[4], std::to_string(static_cast<unsigned>(kMbOk)));
    EXPECT_EQ(child.fields[5], "kept");
    EXPECT_EQ(child.fields[6], "intact");
    EXPECT_EQ(child.fields[7], "0") << "temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(Faults, SaveFault,
                         ::testing::Values(SaveFaultCase{"ReadOnlyFolder", ReadOnlyFolder, true},
                                           SaveFaultCase{"ReadOnlyTarget", ReadOnlyTarget, true},
                                           SaveFaultCase{"DiskFull", DiskFull, false},
                                           SaveFaultCase{"FileSizeLimit", FileSizeLimit, false},
                                           SaveFaultCase{"TargetIsAFolder", TargetIsAFolder,
                                                         false}),
                         [](const auto &instance) { return std::string(instance.param.name); });

// A signal that ends the process while a save is writing: the target holds
// the old file, never part of the new one. Ctrl+C, kill and a closed
// terminal also take the temporary file with them. SIGKILL (or a power cut)
// leaves it behind under its hidden name: only the killed process knew that
// the file was its own, and removing another's would break that save. The
// next save uses a fresh name and replaces the target as usual.
struct StopCase {
    int signal;
    int leftover; // temporary files left behind
};

void PrintTo(const StopCase &c, std::ostream *os) {
    *os << sigabbrev_np(c.signal);
}

class SaveEndedBySignal : public ::testing::TestWithParam<StopCase> {};

TEST_P(SaveEndedBySignal, LeavesTheOldFileWhole) {
    const StopCase &c = GetParam();
    TempDir dir;
    const std::string path = dir.File("kekka01.dat");
    WriteBytes(path, kOldContents);
    constexpr unsigned kWatchdogSeconds = 60;

    // The child writes the first part of the file and then waits inside the
    // save, so the signal always lands mid-save.
    int midSave[2];
    ASSERT_EQ(::pipe(midSave), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(midSave[0]);
        ::alarm(kWatchdogSeconds);
        // As in a program started from a shell: the signal ends the process
        // (a test run under nohup would otherwise ignore SIGHUP).
        if (c.signal != SIGKILL) ::signal(c.signal, SIG_DFL);
        // SIGQUIT ends the process with a core dump: none is wanted here.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        WriteFileAtomically(path, [&](const WritePiece &write) {
            write("the first part of the new file\r\n");
            [[maybe_unused]] const ssize_t told = ::write(midSave[1], "w", 1);
            for (;;)
                ::pause();
            return true;
        });
        ::_exit(0);
    }
    ::close(midSave[1]);
    char byte = 0;
    const bool midway = ::read(midSave[0], &byte, 1) == 1;
    ::close(midSave[0]);
    if (midway) {
        EXPECT_EQ(LeftoverTempFiles(dir.path()), 1) << "the save writes a temporary file";
        ::kill(child, c.signal);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(midway) << "the save ended before it wrote";

    ASSERT_TRUE(WIFSIGNALED(status)) << "the process ends as the signal would end it";
    EXPECT_EQ(WTERMSIG(status), c.signal) << sigabbrev_np(WTERMSIG(status));
    const std::string now = ReadBytes(path);
    EXPECT_TRUE(now == kOldContents) << "the target now holds " << now.size() << " bytes";
    EXPECT_EQ(LeftoverTempFiles(dir.path()), c.leftover);

    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

INSTANTIATE_TEST_SUITE_P(Signals, SaveEndedBySignal,
                         ::testing::Values(StopCase{SIGINT, 0}, StopCase{SIGQUIT, 0},
                                           StopCase{SIGTERM, 0}, StopCase{SIGHUP, 0},
                                           StopCase{SIGKILL, 1}),
                         [](const auto &instance) {
                             return std::string(sigabbrev_np(instance.param.signal));
                         });

} // namespace
