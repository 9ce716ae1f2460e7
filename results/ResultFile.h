// The ".dat" result file: 13 header lines (index of the last row, the eleven
// parameters as entered, the step index) and one row per point, CR LF line
// ends, an empty line after every row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "FileRefusedError.h"
#include "ParameterSet.h"
#include "ResultSeries.h"

namespace tessmar {

// Every line of a result file ends so, as the classic program wrote it.
inline constexpr const char *kResultFileLineEnd = "\r\n";

// The file's bytes for a parameter set and its results.
std::string FormatResultFile(const ParameterSet &parameters, const ResultSeries &results);

// One data row: "700  0.486163166980486  2.15144355611953E16  1.15225046689368E16  ".
std::string FormatResultRow(const ResultPoint &point);

// The largest file the program writes: the header, a row of the longest
// numbers for each point of the largest sweep, and room for the settings
// lines that may follow the rows. A larger file is refused unread.
inline constexpr std::uint64_t kLongestHeaderBytes = 13 * 16;
inline constexpr std::uint64_t kLongestRowBytes = 4 * (24 + 2) + 4;
inline constexpr std::uint64_t kMostRows = 1000001;
// The settings lines hold the material (at most a material file's
// 1 MiB, kMaxMaterialFileBytes, plus the values it leaves to their
// defaults) and one line for each further level: 2 MiB keeps room for tens
// of thousands of levels. The writer refuses a model whose lines are longer.
inline constexpr std::uint64_t kLongestTrailerBytes = 2 << 20;
inline constexpr std::uint64_t kLargestResultFileBytes =
    kLongestHeaderBytes + kMostRows * kLongestRowBytes + kLongestTrailerBytes;

// A number in the file is never longer than this; a longer run of bytes is
// not a number the program wrote, and is refused without reading it whole.
inline constexpr std::size_t kLongestNumberText = 1024;

// The file cannot be opened or read (no such file, a folder, no permission).
class FileOpenError : public FileRefusedError {
  public:
    FileOpenError();
};

// The file is larger than any result file the program writes.
class FileTooLargeError : public FileRefusedError {
  public:
    FileTooLargeError();
};

// The settings lines after the rows are longer than kLongestTrailerBytes:
// raised by the reader, and by the writer for a model it would not read back.
class SettingsTooLargeError : public FileRefusedError {
  public:
    SettingsTooLargeError();
};

// What a file holds besides the parameters: the index of its last row, its
// rows and whatever follows them (settings lines, up to kLongestTrailerBytes).
struct ResultFileContents {
    double lastIndex = 0;
    ResultSeries rows;
    std::string trailer;
};

// The next chunk of the file's bytes; empty at the end.
using ByteSource = std::function<std::string_view()>;

// Reads a result file: the header line by line into `parameters` (Ed1 ...
// TempStep and StepIndex, each stored as it is read), then the announced
// rows. Raises ConvertError for a header line or a data field that is not a
// number (reading stops at the first byte that cannot belong to a number),
// TruncatedDataError when the data end before the announced rows or the
// last number runs into the end of the file. Header values read before a
// failing line keep their new values; the rows are returned only when all
// were read.
ResultFileContents ParseResultFile(const ByteSource &source, ParameterSet &parameters);
ResultFileContents ParseResultFile(std::string_view bytes, ParameterSet &parameters);

// Reads the file at path (a regular file only, at most kLargestResultFileBytes)
// in a stream and parses it. Raises FileOpenError when it cannot be read and
// FileTooLargeError when it is too large.
ResultFileContents ReadResultFile(const std::string &path, ParameterSet &parameters);

} // namespace tessmar
