// The calculation model in a result file. A file of a model other than the
// classic one carries it after the announced rows, one setting a line, each
// line beginning with "#tessmar-" and ending in CR LF like the rest:
//
//   #tessmar-solver accurate
//   #tessmar-statistics fermi-dirac
//   #tessmar-material {"name":"si", ... every value of the material}
//   #tessmar-donor 45 1e+15 2          depth meV, density cm^-3, degeneracy
//   #tessmar-acceptor 160 3e+14 4
//   #tessmar-donor 45.59 1e+19 2 {"name":"P","depth_reference_cm3":2.2e+18,...}
//
// A level given by its depth alone has the line it always had. A level of
// a species or a dopant file (Level.h: a name, a depth falling with doping,
// a localised fraction, excited states) adds, after its degeneracy, a JSON
// object of those values with the keys of a dopant file (DopantFile.h:
// "name", "depth_reference_cm3", "depth_exponent",
// "localised_reference_cm3", "localised_exponent", "excited_states"), each
// only when the level has it, numbers as the shortest text that reads back
// bit for bit. A bad object is refused as a bad setting naming the line.
//
// The material and the further levels are written out in full, so that the
// file alone reproduces the run. Readers that stop after the announced rows
// load such a file unchanged; a file without these lines is classic.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "FileRefusedError.h"
#include "ModelSettings.h"

namespace tessmar {

// The lines for a model; "" for the classic model. Raises
// SettingsTooLargeError (ResultFile.h) for lines longer than the reader
// takes, so that every file written loads again.
std::string FormatModelTrailer(const ModelSettings &settings);

// The temperatures of a file's rows, above 0 K.
struct RowTemperatures {
    long double coldestK = 0;
    long double warmestK = 0;
};

// The model that the text after a file's rows describes. Lines that do not
// begin with "#tessmar-" are passed over. Raises UnknownSettingError for a
// setting this program does not know and BadSettingError, naming the
// setting, for a value it cannot use: the solver, the statistics or the
// material given twice (a level line may be repeated: each is one level), a
// level that is no sound level (LevelProblem, Level.h), and with the rows'
// temperatures given a level outside the gap at the coldest row or a
// material whose gap closes below the warmest row.
ModelSettings ParseModelTrailer(std::string_view trailer,
                                std::optional<RowTemperatures> rows = std::nullopt);

class UnknownSettingError : public FileRefusedError {
  public:
    explicit UnknownSettingError(const std::string &setting);
};

class BadSettingError : public FileRefusedError {
  public:
    BadSettingError(const std::string &setting, MessageArgument reason);
};

} // namespace tessmar
