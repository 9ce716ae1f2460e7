#include "SafeFileWriter.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tessmar {

namespace {

// ---------------------------------------------------------------------------
// Temporary files removed when a stop signal ends the process mid-save.

// The signals by which a user stops a program (Ctrl+C, Ctrl+\, kill, a
// closed terminal). Each ends the process unless the program handles it.
constexpr int kStopSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// The temporary files of the saves in progress, read by the signal handler.
// A handler may touch only lock-free atomics and plain memory, so each save
// holds a slot with a state and a fixed buffer for its path; the path is
// written only while the slot is claimed and not armed. A ninth concurrent
// save runs uncovered: its temporary file stays behind if a signal ends it.
enum SlotState : int { kFree, kClaimed, kArmed };
struct TempSlot {
    std::atomic<int> state{kFree};
    char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);
TempSlot g_slots[8];

void RemoveTempsAndStop(int signal) {
    for (auto &slot : g_slots)
        if (slot.state.load() == kArmed) ::unlink(slot.path);
    // End as the signal would have ended the process without us: the signal
    // is blocked while its handler runs, so the raised one is taken with the
    // default action as soon as the handler returns.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}

// While at least one save runs, a stop signal whose action is the default
// removes the temporaries before it ends the process, and SIGXFSZ (which by
// default ends the process at a file size limit) is ignored, so that the
// write fails with EFBIG and the save can clean up. Signals that the program
// handles or ignores itself are left as they are; when the last save ends,
// each signal changed here gets its default action back.
class SignalCover {
  public:
    SignalCover() {
        std::lock_guard lock(mutex_);
        if (users_++ > 0) return;
        for (int signal : kStopSignals)
            Take(signal, RemoveTempsAndStop);
        Take(SIGXFSZ, SIG_IGN);
    }
    ~SignalCover() {
        std::lock_guard lock(mutex_);
        if (--users_ > 0) return;
        for (int signal : kStopSignals)
            GiveBack(signal, RemoveTempsAndStop);
        GiveBack(SIGXFSZ, SIG_IGN);
    }
    SignalCover(const SignalCover &) = delete;
    SignalCover &operator=(const SignalCover &) = delete;

  private:
    static bool IsPlain(const struct sigaction &action, void (*handler)(int)) {
        return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == handler;
    }
    static void Take(int signal, void (*handler)(int)) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) != 0 || !IsPlain(now, SIG_DFL)) return;
        struct sigaction cover {};
        cover.sa_handler = handler;
        sigemptyset(&cover.sa_mask);
        for (int stop : kStopSignals)
            sigaddset(&cover.sa_mask, stop); // one handler at a time
        cover.sa_flags = SA_RESTART;
        ::sigaction(signal, &cover, nullptr);
    }
    // Only if it is still ours: the program may have set its own meanwhile.
    static void GiveBack(int signal, void (*handler)(int)) {
        struct sigaction now {};
        if (::sigaction(signal, nullptr, &now) != 0 || !IsPlain(now, handler)) return;
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        sigemptyset(&standard.sa_mask);
        ::sigaction(signal, &standard, nullptr);
    }

    static inline std::mutex mutex_;
    static inline int users_ = 0;
};

// The stop signals held back in this thread while a temporary file comes
// into being or goes, so that the handler never sees a slot that names a
// file which is not (or no longer) this save's.
class StopSignalsHeld {
  public:
    StopSignalsHeld() {
        sigset_t stops;
        sigemptyset(&stops);
        for (int signal : kStopSignals)
            sigaddset(&stops, signal);
        ::pthread_sigmask(SIG_BLOCK, &stops, &before_);
    }
    ~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    StopSignalsHeld(const StopSignalsHeld &) = delete;
    StopSignalsHeld &operator=(const StopSignalsHeld &) = delete;

  private:
    sigset_t before_;
};

// ---------------------------------------------------------------------------
// The target and the temporary file.

std::string FolderOf(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The name at the end of a chain of symbolic links, and what is there.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

// Follows symbolic links one at a time, so that a link whose end does not
// exist yet still leads to the name to create (the C library's realpath
// gives up there). False for a loop, and when a name cannot be looked up.
bool ResolveTarget(std::string path, Target &target) {
    constexpr int kMaxLinks = 40; // the kernel's own limit for one lookup
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno != ENOENT) return false;
            target = {path, false, {}};
            return true;
        }
        if (!S_ISLNK(info.st_mode)) {
            target = {path, true, info};
            return true;
        }
        if (links == kMaxLinks) return false;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof text) return false;
        const std::string next(text, static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : FolderOf(path) + "/" + next;
    }
}

std::string RandomSuffix() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string suffix(6, ' ');
    for (char &letter : suffix)
        letter = kLetters[pick(random)];
    return suffix;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// The new contents under a hidden name beside the target, until they are
// renamed over it; removed again if that never happens.
class TemporaryFile {
  public:
    TemporaryFile() {
        for (auto &slot : g_slots) {
            int free = kFree;
            if (slot.state.compare_exchange_strong(free, kClaimed)) {
                slot_ = &slot;
                break;
            }
        }
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.empty()) {
            StopSignalsHeld held;
            ::unlink(name_.c_str());
            if (slot_ != nullptr) slot_->state.store(kClaimed);
        }
        if (slot_ != nullptr) slot_->state.store(kFree);
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    // Creates the file with the permission bits of mode less the umask, as
    // the kernel gives them: for a new target 0666, for a replaced one its
    // own, so the contents are never readable by more people than the old
    // file was.
    bool Create(const std::string &folder, mode_t mode) {
        constexpr int kAttempts = 100;
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const std::string name = folder + "/.tessmar-save-" + RandomSuffix();
            if (name.size() >= PATH_MAX) return false;
            if (slot_ != nullptr) std::memcpy(slot_->path, name.c_str(), name.size() + 1);
            StopSignalsHeld held;
            fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            if (fd_ >= 0) {
                name_ = name;
                if (slot_ != nullptr) slot_->state.store(kArmed);
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    // A replaced file keeps its owner and group where this process may set
    // them (only root may give a file away; others may still give it a group
    // of their own), then its mode: a change of owner clears the set-user-ID
    // and set-group-ID bits, so the mode comes after it.
    bool TakeOwnerAndMode(const struct stat &old) {
        struct stat now {};
        if (::fstat(fd_, &now) != 0) return false;
        if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            ::fchown(fd_, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd_, static_cast<uid_t>(-1), old.st_gid);
        return ::fchmod(fd_, old.st_mode & 07777) == 0;
    }

    bool Write(std::string_view piece) {
        failed_ = failed_ || !WriteAll(fd_, piece);
        return !failed_;
    }
    bool Failed() const { return failed_; }

    // Syncs and closes the file and renames it over the target.
    bool Commit(const std::string &target) {
        bool ok = ::fsync(fd_) == 0;
        ok = (::close(fd_) == 0) && ok;
        fd_ = -1;
        if (!ok) return false;
        StopSignalsHeld held;
        if (::rename(name_.c_str(), target.c_str()) != 0) return false;
        name_.clear();
        if (slot_ != nullptr) slot_->state.store(kClaimed);
        return true;
    }

  private:
    TempSlot *slot_ = nullptr;
    std::string name_; // set while the file exists under it
    int fd_ = -1;
    bool failed_ = false;
};

} // namespace

bool WriteFileAtomically(const std::string &path,
                         const std::function<bool(const WritePiece &write)> &produce) {
    if (path.empty()) return false;
    Target target;
    if (!ResolveTarget(path, target)) return false;
    // Only a regular file is replaced. Nothing else is opened, so a FIFO
    // with no reader cannot block the save.
    if (target.exists && !S_ISREG(target.info.st_mode)) return false;
    // A file that we may not write stays as it is, as it would if it were
    // opened for writing: the rename would otherwise get round its mode.
    if (target.exists && ::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
        return false;

    const std::string folder = FolderOf(target.path);
    SignalCover cover; // outlives the temporary file, which it covers
    TemporaryFile temp;
    if (!temp.Create(folder, target.exists ? target.info.st_mode & 0777 : 0666)) return false;
    if (target.exists && !temp.TakeOwnerAndMode(target.info)) return false;
    const WritePiece write = [&temp](std::string_view piece) { return temp.Write(piece); };
    if (!produce(write) || temp.Failed() || !temp.Commit(target.path)) return false;
    SyncFolder(folder);
    return true;
}

bool WriteFileAtomically(const std::string &path, std::string_view bytes) {
    return WriteFileAtomically(path, [bytes](const WritePiece &write) { return write(bytes); });
}

} // namespace tessmar
