// The classic charge-neutrality search: the Fermi level of a crystal with
// two donor and two acceptor levels, found by bisection between the band
// edges in x87 extended precision, every stored value rounded to a double.
//
// Energies are measured upwards from the valence-band edge Ev, in J.
// Densities in m^-3 while solving, the results in cm^-3.
//
// At a trial Fermi level EF and temperature T (kT multiplied out afresh):
//   X  = 6.28 m_e k T / h^2   (6.28, the double, stands for 2 pi)
//   n  = sqrt(X) * 2 * valleys * X * exp(-(Ec - EF) / kT)   sqrt of X as a double
//   p  = sqrt(Y) * 2 * Y * exp(-(EF - Ev) / kT),  Y with m_h
//   Na- = Na / (4 exp((Ea - EF) / kT) + 1)        acceptor degeneracy 4
//   Nd+ = Nd / (2 exp((EF - Ec + Ed) / kT) + 1)   donor degeneracy 2
//   negative charge N = n + Na1- + Na2-, positive P = p + Nd1+ + Nd2+
//   Ec(T) = Eg0 - alpha T^2 / (T + beta)          Varshni law, Ev = 0
//
// The search halves [Ev, Ec] at most kMaxIterations times and stops when
// |P - N| (rounded to a double) is at most kImbalanceTolerance and the
// bracket is narrow (kNarrowBracket), when P equals N, or when P - N is not
// a number. Where the tolerance is met with the bracket still wide, it goes
// on until P equals N or the bracket holds no double between its bounds.
#pragma once

#include <optional>

namespace tessmar {

// The converted parameters and constants the search reads, all stored doubles.
struct ClassicCrystal {
    double MassE = 0, MassH = 0; // kg
    double Eg0 = 0;              // J
    double EgAlpha = 0;          // J/K
    double EgBeta = 0;           // K
    double ValleyCount = 0;
    double Ed1J = 0, Ed2J = 0, Ea1J = 0, Ea2J = 0; // J, depths from their band edge
    double Nd1M = 0, Nd2M = 0, Na1M = 0, Na2M = 0; // m^-3
    double Boltzmann = 0;                          // J/K
    double Planck = 0;                             // J s
    double Ev = 0;                                 // J
};

// What one search leaves behind: its working values and its results.
struct ClassicSearchState {
    double Ec = 0;                        // J, conduction-band edge at T
    double EFLow = 0, EFHigh = 0, EF = 0; // J, bounds and the last midpoint
    double IterCount = 0;                 // number of the last iteration, from 1
    double ElectronDensity = 0;           // cm^-3
    double HoleDensity = 0;               // cm^-3
    double EFeV = 0;                      // eV
    // The result does not decide the balance: the search ended on an exact
    // balance with the bracket wider than kNarrowBracket kT, or one bound
    // never moved (the root lies outside the gap). The accurate solver
    // decides such temperatures.
    bool undecided = false;
    // The densities (cm^-3) before they were rounded to doubles, where they
    // lie below the range of a double (ElectronDensity, HoleDensity hold 0
    // or a denormal there); 0 otherwise. The classic search keeps nothing
    // finer than its doubles.
    long double ElectronDensityBelowDouble = 0;
    long double HoleDensityBelowDouble = 0;
};

// |P - N| at or below this ends the search: 1e8 m^-3, 100 cm^-3.
inline constexpr double kImbalanceTolerance = 1e8;

// Meeting the tolerance ends the search only where the bracket is at most
// this many kT wide; elsewhere the search goes on until P equals N or no
// double lies between the bounds. Where the charge densities are tiny or the
// balance is flat, |P - N| <= 1e8 m^-3 says nothing about the root.
inline constexpr double kNarrowBracket = 1e-3;

// At most this many midpoints are tried.
inline constexpr double kMaxIterations = 100;

// Solves at temperature `temp` (K) and writes into `out` as it goes, so that
// on an error `out` holds what was stored before it. T == 0 raises
// ZeroDivideError once Ec, the bounds, IterCount and the first EF are
// stored. Below 0 K it ends after one iteration with NaN values. A value too
// large for a double raises OverflowError when stored.
//
// Far from the root the sign of P - N is decided in doubles where that is
// certain to agree with extended precision (ClassicQuickBalance.h), which
// changes no bit of any result; `Skip` forms every balance in extended
// precision, as the classic program does. With `rootGuess` (J, e.g. the
// Fermi level at the neighbouring temperature of a sweep) the quick look
// also decides at once every level well away from the root found from it
// (ClassicQuickBalance::AroundRootNear), again changing no bit: a guess only
// makes the search faster or leaves it as it was.
enum class ClassicQuickLook { Use, Skip };
void ClassicSearch(const ClassicCrystal &crystal, double temp, ClassicSearchState &out,
                   ClassicQuickLook quickLook = ClassicQuickLook::Use,
                   std::optional<double> rootGuess = std::nullopt);

} // namespace tessmar
