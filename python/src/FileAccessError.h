// A file that cannot be read or written, raised to Python as OSError
// with its errno and path, as open() would.
#pragma once

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

namespace tessmar::python {

class FileAccessError : public std::system_error {
  public:
    FileAccessError(int error, const std::string &path)
        : std::system_error(error, std::generic_category(), path), path_(path) {}
    const std::string &path() const { return path_; }

  private:
    std::string path_;
};

// Raises FileAccessError when `path` cannot be opened for reading.
inline void RequireReadable(const std::string &path) {
    if (!std::ifstream(path)) throw FileAccessError(errno, path);
}

} // namespace tessmar::python
