// Measured free-carrier densities against temperature: the data of a
// temperature-dependent Hall measurement, to which a model is fitted.
//
// Two layouts, lines ending in LF, CR LF or CR alone, lines starting with '#' (after
// any blanks) and blank lines skipped, a UTF-8 byte-order mark ignored:
//
//   CSV with a header naming the columns, in any order:
//     T_K        temperature, K                              required
//     n_cm3      electron density, cm^-3  } at most one
//     p_cm3      hole density, cm^-3      }
//     sigma_cm3  absolute standard error of the density, cm^-3   optional
//                (also called n_cm3_sigma or p_cm3_sigma)
//     mu_cm2_per_Vs  Hall mobility mu_H, cm^2/(V s), above 0      optional
//     rho_ohm_cm     resistivity, ohm cm, above 0                 optional
//     RH_cm3_per_C   Hall coefficient, cm^3/C, signed, not 0      optional
//     NAME_sigma     the absolute standard error of the column NAME,
//                    above 0, optional
//   with at least one measured column besides T_K.
//   Other columns are read past (their names are kept, so that a caller can
//   say so). Names may be quoted ("T_K").
//
//   Columns without a header, separated by blanks, tabs or commas:
//     T  density  [sigma]
//   which density is not said by the file (the caller chooses).
// The first line that is no comment is a header when it starts with a
// letter, '_' or a quote.
//
// The density is the Hall density n_H = 1 / (q R_H) as measured; the fit
// compares the model's carrier density with r n_H (ModelFit.h).
//
// Every number is read with StrToFloat (strict, locale-independent).
// Refused, with the line named: a field that is not a number, a temperature
// or density not above 0, a sigma not above 0, a row with another number of
// columns than the first; a header without T_K or without exactly one of
// n_cm3 and p_cm3 and no other measured column, a sigma without its
// column, a column named twice; no data rows at all; bytes that are
// no text (NUL or another control byte than tab, CR, LF); a file larger than
// kMaxHallDataBytes (checked before it is read), and anything but a regular
// file (a FIFO, a device), which is not opened for reading.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FloatErrors.h"

namespace tessmar::physics {

enum class Carriers { Electrons, Holes };

// What a point may hold besides its density (Transport.h).
enum class HallColumn { HallMobility, Resistivity, HallCoefficient };
inline constexpr std::size_t kHallColumns = 3;
inline constexpr HallColumn kAllHallColumns[kHallColumns] = {
    HallColumn::HallMobility, HallColumn::Resistivity, HallColumn::HallCoefficient};

// "mu_cm2_per_Vs", "rho_ohm_cm", "RH_cm3_per_C": the header's names.
std::string HallColumnName(HallColumn column);

struct HallPoint {
    long double temperatureK = 0;
    long double densityCm3 = 0; // the Hall density as measured; 0 without a density column
    long double sigmaCm3 = 0;   // its absolute standard error; 0 when the data give none
    int line = 0;               // where it stands in the file, from 1
    // By HallColumn: the value (0 where the data have no such column) and
    // its absolute standard error (0 when not given).
    std::array<long double, kHallColumns> values{};
    std::array<long double, kHallColumns> sigmas{};
};

struct HallData {
    std::optional<Carriers> carriers;     // from the header; none without one
    bool hasDensity = true;               // a density column (always without a header)
    std::array<bool, kHallColumns> has{}; // the other columns, by HallColumn
    std::array<bool, kHallColumns> hasColumnSigma{};
    bool hasSigma = false;                  // every point has its density's sigma
    std::vector<HallPoint> points;          // in the order of the file
    std::vector<std::string> unusedColumns; // header names read past
};

// A measurement file is a few kilobytes; 16 MiB is far beyond any.
inline constexpr std::size_t kMaxHallDataBytes = std::size_t{16} << 20;

// Data that cannot be fitted. line() is the line at fault, from 1, or 0
// when the fault is not one line's (no rows, too few points, the file).
// The message reads "ORIGIN: line N: what is wrong", the parts that apply.
class HallDataError : public Error {
  public:
    HallDataError(int line, MessageArgument message, const MessageArgument &origin = "");
    int line() const { return line_; }
    const MessageArgument &reason() const { return message_; } // without origin and line

  private:
    int line_;
    MessageArgument message_;
};

// Every measured column given has its standard errors.
bool EverySigmaGiven(const HallData &data);

// Any column besides the density.
bool HasTransportColumns(const HallData &data);

// Throws HallDataError.
HallData ParseHallData(std::string_view text);

// The coldest and the warmest temperature of the points; the data must have
// at least one (as ParseHallData gives them).
struct TemperatureSpan {
    long double coldestK, warmestK;
};
TemperatureSpan SpanOf(const HallData &data);

// The same from a file, the message then starting "data file 'PATH': ". Throws
// HallDataError also for a file that cannot be read or is too large.
HallData ReadHallDataFile(const std::string &path);

// A least-squares fit of k free parameters needs at least k + 1 points, so
// that one degree of freedom is left to judge it by. Throws HallDataError.
void RequirePointsFor(const HallData &data, std::size_t freeParameters);

} // namespace tessmar::physics
