// The working state of the main window: parameters and constants, the
// solver's working values, the current point, the result store and the
// working fields of the readout and of the file reader, in that order.
// Every numeric field starts at zero except those the window sets when it is
// created (StepIndex 1, DataState 0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessmar {

struct StateRecord {
    // Material constants of a silicon-like crystal.
    double MassE = 0;       // kg, electron effective mass
    double MassH = 0;       // kg, hole effective mass
    double Eg0 = 0;         // J, band gap at 0 K
    double EgAlpha = 0;     // J/K, Varshni coefficient
    double EgBeta = 0;      // K, Varshni coefficient
    double ValleyCount = 0; // conduction-band minima

    // Impurity levels: as entered (meV) and in joules.
    double Ed1 = 0, Ed1J = 0, Ed2 = 0, Ed2J = 0;
    double Ea1 = 0, Ea1J = 0, Ea2 = 0, Ea2J = 0;

    // Impurity densities: as entered (cm^-3) and in m^-3.
    double Nd1 = 0, Nd1M = 0, Nd2 = 0, Nd2M = 0;
    double Na1 = 0, Na1M = 0, Na2 = 0, Na2M = 0;

    // Temperatures, K.
    double TempStart = 0, TempEnd = 0, Temp = 0, TempStep = 0;

    // Physical constants and band edges.
    double Boltzmann = 0; // J/K
    double Planck = 0;    // J s
    double Charge = 0;    // C
    double Ev = 0;        // J, valence-band edge, zero of the energy scale
    double Ec = 0;        // J, conduction-band edge at Temp

    // Bisection working values.
    double EFLow = 0, EFHigh = 0, EF = 0; // J
    double IterCount = 0;

    double FileLastIndex = 0; // first line of the file last read

    // The current point.
    double ElectronDensity = 0; // cm^-3
    double HoleDensity = 0;     // cm^-3
    double EFeV = 0;            // eV

    // Readout working values.
    double ReadoutTemp = 0, RowT = 0, RowEF = 0, RowN = 0, RowP = 0;

    // File row being read.
    double FileRowT = 0, FileRowEF = 0, FileRowN = 0, FileRowP = 0;

    double ConfirmAnswer = 0; // button code of the last discard question (6 Yes, 7 No)
    double InvTemp = 0;       // 1000/Temp, abscissa of the current point

    // Counters and flags.
    std::int32_t PointCount = 0;
    std::int32_t ReadoutCursor = 0;
    std::int32_t ReadoutIndex = 0;
    std::int32_t FileRowCursor = 0;
    std::int32_t DataState = 0; // 0 no results held, 1 results held
    std::int32_t StepIndex = 1; // 0..5 names the temperature step

    // Result store; point 0 is the warmest.
    std::vector<double> ResultT;  // K
    std::vector<double> ResultEF; // eV
    std::vector<double> ResultN;  // cm^-3
    std::vector<double> ResultP;  // cm^-3

    std::string ReadoutLine;
};

} // namespace tessmar
