// The CSV of a sweep with what the engine tells of each point beyond EF, n
// and p (PointDetails.h): for spreadsheets that plot the regimes.
#pragma once

#include <optional>
#include <string>

#include "ModelSettings.h"
#include "ParameterSet.h"
#include "ResultSeries.h"

namespace tessmar {

// The columns of FormatCsv, byte for byte, followed by
//   ni_cm3   the intrinsic density n_i(T) of the same material and statistics
//   Ei_eV    the intrinsic level E_i(T), above Ev
//   Ec_eV    the conduction-band edge Ec(T) = Eg(T), above Ev
// and one column per level with a density, donors then acceptors, named by
// their number within the kind: donor1_ionised, donor2_ionised, ...,
// acceptor1_ionised, ... (Nd+/Nd, Na-/Na, 0 to 1), all from SeriesDetails.
// Values in 17 significant digits, below the range of a double in the 21
// digits of extended precision. Throws what the engine throws at a point.
std::string FormatExtendedCsv(const ResultSeries &results, const ParameterSet &parameters,
                              const ModelSettings &settings);

// Which groups of columns follow the plain ones, in this order.
struct CsvColumns {
    bool extended = false; // ni_cm3, Ei_eV, Ec_eV, each level's ionised fraction
    bool transport = false;
};

// "plain" (or ""), or a comma-separated list of the groups "extended" and
// "transport", each at most once; nothing for any other text.
std::optional<CsvColumns> CsvColumnsOf(const std::string &text);

// The transport columns (Transport.h) at each point's Fermi level:
inline constexpr const char *kTransportCsvHeader =
    "mu_n_cm2_per_Vs,mu_p_cm2_per_Vs,sigma_S_per_cm,rho_ohm_cm,RH_cm3_per_C,n_Hall_cm3,"
    "mu_Hall_cm2_per_Vs";

// The plain columns followed by the groups asked for, 17 significant digits
// as above. Throws NoTransportDataError, before any point is worked out,
// when the transport columns are asked of a material without transport
// data, and what the engine throws at a point.
std::string FormatDetailedCsv(const ResultSeries &results, const ParameterSet &parameters,
                              const ModelSettings &settings, CsvColumns columns);

} // namespace tessmar
