#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessmar {

RegularFileText ReadRegularFile(const std::string &path, std::size_t maxBytes) {
    RegularFileText result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        result.error = errno;
        result.fault = result.error == EISDIR ? FileFault::Folder : FileFault::CannotOpen;
        return result;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.error = errno;
        result.fault = FileFault::ReadFailed;
        return result;
    }
    if (S_ISDIR(info.st_mode)) {
        result.fault = FileFault::Folder;
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.fault = FileFault::NotRegular;
        return result;
    }
    if (info.st_size < 0 || static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.fault = FileFault::TooLarge;
        return result;
    }

    // Read up to one byte past the limit: a file that grew since fstat is
    // refused without being held.
    result.text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t total = 0;
    for (;;) {
        if (total == result.text.size()) {
            if (total > maxBytes) {
                result.text.clear();
                result.fault = FileFault::TooLarge;
                return result;
            }
            result.text.resize(std::min(maxBytes + 1, 2 * total));
        }
        const ssize_t got = ::read(fd, result.text.data() + total, result.text.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = errno;
            result.text.clear();
            result.fault = FileFault::ReadFailed;
            return result;
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    result.text.resize(total);
    return result;
}

} // namespace tessmar
