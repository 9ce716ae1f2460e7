// Running part of a test in a child process: under a memory ceiling and a
// watchdog, so that a reader that allocates without bound or blocks fails the
// test instead of taking the machine down or hanging it; as an ordinary user,
// where root would pass every permission check; or with a fault (a small
// file system, a file size limit) that must not touch the test process.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessmar::test {

// AddressSanitizer reserves terabytes of address space for its shadow, so a
// ceiling on the address space cannot be set under it.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

struct ChildLimits {
    std::size_t addressSpaceBytes = 0; // 0: no ceiling
    unsigned watchdogSeconds = 120;    // killed by SIGALRM after this long
    bool ordinaryUser = false;         // drop root to nobody first
};

struct ChildResult {
    bool exited = false;             // ran to its end and reported
    int signal = 0;                  // the signal that ended it, if one did
    std::string failure;             // what went wrong in the child
    std::vector<std::string> fields; // what the body reported
    long peakKib = 0;                // its peak resident memory
};

namespace detail {

inline void WriteAll(int fd, const std::string &bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::_exit(5);
        }
        done += static_cast<std::size_t>(n);
    }
}

// Fields travel as "<length>:<bytes>", so they may hold any byte.
inline std::string Encode(const std::vector<std::string> &fields) {
    std::string out;
    for (const auto &field : fields)
        out += std::to_string(field.size()) + ":" + field;
    return out;
}

inline std::vector<std::string> Decode(const std::string &bytes) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto colon = bytes.find(':', pos);
        if (colon == std::string::npos) break;
        const auto length = std::stoul(bytes.substr(pos, colon - pos));
        fields.push_back(bytes.substr(colon + 1, length));
        pos = colon + 1 + length;
    }
    return fields;
}

} // namespace detail

// Root passes every permission check; a check of permissions runs as nobody.
// True when the process now runs as an ordinary user.
inline bool DropRoot() {
    if (::geteuid() != 0) return true;
    return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// Runs body in a forked child with the limits and returns what it reported.
// The child ends with _exit, so nothing of the test process runs twice.
inline ChildResult RunInChild(const std::function<std::vector<std::string>()> &body,
                              const ChildLimits &limits = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return {false, 0, "pipe failed", {}, 0};
    const pid_t child = ::fork();
    if (child < 0) return {false, 0, "fork failed", {}, 0};
    if (child == 0) {
        ::close(fds[0]);
        if (limits.ordinaryUser && !DropRoot()) {
            detail::WriteAll(fds[1], detail::Encode({"could not drop root"}));
            ::_exit(3);
        }
        if (limits.addressSpaceBytes != 0 && !kAddressSanitizer) {
            const rlimit ceiling{limits.addressSpaceBytes, limits.addressSpaceBytes};
            ::setrlimit(RLIMIT_AS, &ceiling);
        }
        ::alarm(limits.watchdogSeconds);
        std::vector<std::string> fields;
        try {
            fields = body();
        } catch (const std::exception &error) {
            detail::WriteAll(fds[1], detail::Encode({std::string("exception: ") + error.what()}));
            ::_exit(4);
        }
        detail::WriteAll(fds[1], detail::Encode(fields));
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }

    ChildResult result;
    result.peakKib = usage.ru_maxrss;
    if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
        result.failure =
            WTERMSIG(status) == SIGALRM
                ? "did not finish within " + std::to_string(limits.watchdogSeconds) + " s"
                : std::string("killed by ") + ::strsignal(WTERMSIG(status));
        return result;
    }
    result.fields = detail::Decode(bytes);
    if (WEXITSTATUS(status) != 0) {
        result.failure = result.fields.empty()
                             ? "exit status " + std::to_string(WEXITSTATUS(status))
                             : result.fields[0];
        return result;
    }
    result.exited = true;
    return result;
}

} // namespace tessmar::test
