// Reading a whole input file that must be an ordinary file on disk. A FIFO
// would keep the program waiting for a writer that never comes, and a
// device such as /dev/zero never ends: neither is opened for reading. The
// path is opened without waiting (O_NONBLOCK), and the descriptor itself is
// then asked what it is, so that nothing swapped in between the look and
// the open is read. The size is checked before a byte is read, and again
// while reading, for a file that grows meanwhile.
#pragma once

#include <cstddef>
#include <string>

namespace tessmar {

enum class FileFault {
    None,
    CannotOpen, // no such file, no permission, ...: errno in `error`
    Folder,
    NotRegular, // a FIFO, a device, a socket
    TooLarge,   // more than the reader's limit
    ReadFailed, // errno in `error`
};

struct RegularFileText {
    FileFault fault = FileFault::None;
    int error = 0;    // errno for CannotOpen and ReadFailed
    std::string text; // the whole file when fault is None
};

// The bytes of the regular file at `path`, at most maxBytes of them.
RegularFileText ReadRegularFile(const std::string &path, std::size_t maxBytes);

} // namespace tessmar
