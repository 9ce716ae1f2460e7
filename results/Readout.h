// The readout table of the option page.
#pragma once

#include "Platform.h"
#include "StateRecord.h"

namespace tessmar {

// Header line of the table: the Fermi level column is in eV.
inline constexpr const char *kReadoutHeader =
    "T[K]            EF[eV]                  nT[cm^-3]                   pT[cm^-3]";

// Lists in Memo2 the point that the temperature in Edit11 selects and up to
// ten warmer points, the coldest first.
void Button2Click(StateRecord &state, Platform &platform);

// The row text of one point: " 700.00   0.5   1E16   200".
std::string ReadoutRow(double t, double efEv, double n, double p);

} // namespace tessmar
