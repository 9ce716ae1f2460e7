// Replacing a file only once its new contents are safely on disk.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tessmar {

// Writes bytes to a temporary file in the target's folder, flushes and
// syncs it, and renames it over the target. Returns false, leaving whatever
// was at the target untouched and no temporary file behind, when any step
// fails.
//
// What the target may be:
// - a regular file: replaced; it keeps its mode, and its owner and group
//   where this process may give them (root may, others only a group of
//   their own). A file that this process may not write is refused, as
//   opening it for writing would be: the rename would get round its mode.
// - nothing yet: created with mode 0666 less the umask, as any new file.
// - a symbolic link: followed to its end, also when that end does not exist
//   yet; the file at the end is written and every link kept. A link that
//   loops is refused.
// - anything else (a folder, a FIFO, a device such as /dev/null, a socket):
//   refused without opening it, so a FIFO without a reader cannot block the
//   save. Output meant for a pipe goes to standard output instead.
//
// Faults during the write: a full disk or a file size limit (SIGXFSZ is
// ignored while a save runs, so the write fails with EFBIG instead of the
// signal ending the process) fail the save. SIGINT, SIGQUIT, SIGTERM and SIGHUP
// during a save, where they would end the process, remove its temporary
// file first and then end the process as they would have. A save killed
// outright (SIGKILL, power cut) leaves the target as it was and its
// temporary file (".tessmar-save-" and six characters) in the folder: stale
// ones are not removed, since another save may still be writing its own.
// The process's umask and signal handling are as before once a save
// returns; concurrent saves from several threads are safe.
bool WriteFileAtomically(const std::string &path, std::string_view bytes);

// Hands one piece of the file's bytes on; false once it could not be
// written, and then the producer should stop.
using WritePiece = std::function<bool(std::string_view piece)>;

// The same, for a file whose bytes are produced piece by piece: produce
// writes them in order through its argument and returns true when all were
// written. The save fails, as above, when produce returns false or a piece
// could not be written; an exception from produce removes the temporary
// file and leaves the function.
bool WriteFileAtomically(const std::string &path,
                         const std::function<bool(const WritePiece &write)> &produce);

} // namespace tessmar
