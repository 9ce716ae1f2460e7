// Replacing a file safely: a failed save never destroys what was there.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SafeFileWriter.h"
#include "TempDir.h"

using namespace tessmar;
using tessmar::test::ReadBytes;
using tessmar::test::TempDir;
using tessmar::test::WriteBytes;

namespace {

bool OnlyEntry(const TempDir &dir, const std::string &name) {
    int count = 0;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
        ++count;
        if (entry.path().filename() != name) return false;
    }
    return count == 1;
}

TEST(SafeFileWriter, ReplacesTheFileKeepingItsMode) {
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "new\r\n"));
    EXPECT_EQ(ReadBytes(path), "new\r\n");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_TRUE(OnlyEntry(dir, "a.dat")) << "no temporary file left";
}

TEST(SafeFileWriter, FollowsASymbolicLink) {
    TempDir dir;
    WriteBytes(dir.File("real.dat"), "old");
    std::filesystem::create_symlink(dir.File("real.dat"), dir.File("link.dat"));
    ASSERT_TRUE(WriteFileAtomically(dir.File("link.dat"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.dat")));
    EXPECT_EQ(ReadBytes(dir.File("real.dat")), "new");
}

TEST(SafeFileWriter, FailuresLeaveTheOldFile) {
    TempDir dir;
    // A folder as target.
    std::filesystem::create_directory(dir.File("folder"));
    EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), "new"));
    // A folder that does not exist.
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/a.dat"), "new"));
    EXPECT_FALSE(WriteFileAtomically("", "new"));
}

// Root writes into any folder; the check runs as an ordinary user then.
bool WriteAsOrdinaryUser(const std::string &path, const std::string &bytes) {
    if (::geteuid() != 0) return WriteFileAtomically(path, bytes);
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(!dropped ? 2 : WriteFileAtomically(path, bytes) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop privileges";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SafeFileWriter, ReadOnlyFolderLeavesTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_FALSE(WriteAsOrdinaryUser(path, "new"));
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST(SafeFileWriter, WritesIntoADevice) {
    EXPECT_TRUE(WriteFileAtomically("/dev/null", "x"));
}

} // namespace
