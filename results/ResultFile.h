// The ".dat" result file: 13 header lines (index of the last row, the eleven
// parameters as entered, the step index) and one row per point, CR LF line
// ends, an empty line after every row.
#pragma once

#include <string>
#include <string_view>

#include "FloatErrors.h"
#include "StateRecord.h"

namespace tessmar {

// The file's bytes for the parameters and the result store of the state.
std::string FormatResultFile(const StateRecord &state);

// One data row: "700  0.486163166980486  2.15144355611953E16  1.15225046689368E16  ".
std::string FormatResultRow(double t, double efEv, double n, double p);

// The file cannot be opened or read (no such file, a folder, no permission).
class FileOpenError : public Error {
  public:
    FileOpenError();
};

// Reads a result file's bytes into the state: the header into FileLastIndex,
// the eleven parameters and StepIndex, line by line, each stored as it is
// read; then the announced rows into the result store. Raises ConvertError
// for a header line or a data field that is not a number and
// TruncatedDataError when the data end before the announced rows. On any
// error the result store is left untouched; header values read before the
// failing line keep their new values. Returns the number of rows appended.
std::size_t ParseResultFile(std::string_view bytes, StateRecord &state);

// Reads the file at path (a regular file only) and parses it. Raises
// FileOpenError when it cannot be read.
std::size_t ReadResultFile(const std::string &path, StateRecord &state);

} // namespace tessmar
