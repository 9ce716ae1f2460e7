// File > Save when the file system says no: a read-only folder or target, a
// full disk, a size limit, a folder in the way, and a save killed half-way.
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
#include <thread>
#include <unistd.h>

#include "ChildProcess.h"
#include "FakePlatform.h"
#include "FileHandlers.h"
#include "Messages.h"
#include "ResultStore.h"
#include "SafeFileWriter.h"
#include "StartupParameters.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::DropRoot;
using tessmar::test::FakePlatform;
using tessmar::test::ReadBytes;
using tessmar::test::RunInChild;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

const std::string kOld = "the file that was there\r\n";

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
    s.DataState = 1;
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
    WriteBytes(dir.File("kekka01.dat"), kOld);
    ::chmod(dir.File("kekka01.dat").c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    return {dir.File("kekka01.dat"), ""};
}

// A file the user protected: not writable, in a folder that is.
Target ReadOnlyTarget(const TempDir &dir) {
    WriteBytes(dir.File("kekka01.dat"), kOld);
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
    WriteBytes(path, kOld);
    return {path, ""};
}

// A file size limit stands for a disk that fills during the write, without
// any privilege: writes beyond it fail with EFBIG.
Target FileSizeLimit(const TempDir &dir) {
    WriteBytes(dir.File("kekka01.dat"), kOld);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16 * 1024, 16 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return {dir.File("kekka01.dat"), ""};
}

Target TargetIsAFolder(const TempDir &dir) {
    std::filesystem::create_directory(dir.File("kekka01.dat"));
    WriteBytes(dir.File("kekka01.dat/inside.dat"), kOld);
    return {dir.File("kekka01.dat"), ""};
}

// What was at the target is there as before: the old file, or the folder
// with its file.
bool OldIntact(const std::string &path) {
    if (std::filesystem::is_directory(path)) return ReadBytes(path + "/inside.dat") == kOld;
    return ReadBytes(path) == kOld;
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
        const bool kept = s.DataState == 1 && s.PointCount == before.PointCount &&
                          s.ResultT == before.ResultT && s.ResultEF == before.ResultEF &&
                          s.ResultN == before.ResultN && s.ResultP == before.ResultP;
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
                         [](const auto &info) { return std::string(info.param.name); });

// A save killed while it writes (power cut, kill -9): the target holds the
// old file, never part of the new one. The temporary file of the killed save
// stays behind under its hidden name; the next save uses a fresh name and
// replaces the target as usual.
TEST(InterruptedSave, LeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir.File("kekka01.dat");
    WriteBytes(path, kOld);
    constexpr std::size_t kBig = 200u << 20;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string bytes(kBig, '7');
        ::_exit(WriteFileAtomically(path, bytes) ? 0 : 1);
    }
    // Kill it as soon as the save has written anything, into its temporary
    // file or anywhere else; a watchdog of two minutes keeps a stuck child
    // from hanging the test.
    bool sawWrite = false, finished = false;
    int status = 0;
    for (int waited = 0; waited < 120000 && !sawWrite && !finished; ++waited) {
        std::error_code ignored;
        for (const auto &entry : std::filesystem::directory_iterator(dir.path(), ignored))
            if (std::filesystem::file_size(entry.path(), ignored) > 0 && !ignored &&
                entry.path().filename().string().starts_with(".tessmar-save-"))
                sawWrite = true;
        if (std::filesystem::file_size(path, ignored) != kOld.size()) sawWrite = true;
        if (!sawWrite) {
            finished = ::waitpid(child, &status, WNOHANG) == child;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    if (!finished) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }

    if (WIFSIGNALED(status)) {
        const std::string now = ReadBytes(path);
        EXPECT_TRUE(now == kOld) << "the target now holds " << now.size() << " bytes";
        // Left where it was: only this process knows that the file is its
        // own, and removing another's would break that save.
        EXPECT_EQ(LeftoverTempFiles(dir.path()), 1);
    } else {
        // The save outran the kill: then it is there in full.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(std::filesystem::file_size(path), kBig);
    }

    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
}

} // namespace
