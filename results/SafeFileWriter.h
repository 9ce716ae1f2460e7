// Replacing a file only once its new contents are safely on disk.
#pragma once

#include <string>
#include <string_view>

namespace tessmar {

// Writes bytes to a temporary file in the target's folder, flushes and
// syncs it, and renames it over the target. Returns false, leaving whatever
// was at the target untouched and no temporary file behind, when any step
// fails. A symbolic link at the target is followed, so the file it points
// to is replaced and the link kept. A device or a pipe is written directly;
// a folder, and a file that this process may not write, are refused.
// A save killed part-way leaves the target as it was and its temporary file
// (".tessmar-save-" and six characters) in the folder: stale ones are not
// removed, since another save may still be writing its own.
bool WriteFileAtomically(const std::string &path, std::string_view bytes);

} // namespace tessmar
