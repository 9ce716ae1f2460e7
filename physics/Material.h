// A semiconductor material: the constants its carrier model needs.
//
// Energies are in J and measured upwards from the valence-band edge Ev = 0;
// densities in cm^-3; temperatures in K. Every value is held in extended
// precision (long double); a material read from a file keeps every digit.
//
// Band gap (Varshni law, Ec = Eg since Ev = 0):
//   Eg(T) = Eg0 - alpha T^2 / (T + beta)            J
// evaluated as (alpha * T * T) / (T + beta), then Eg0 minus that.
//
// Effective densities of states, either from effective masses:
//   X  = twoPi * m_e * k * T / (h * h)               m^-2, in that order
//   Nc = sqrt(X) * (2 * valleys) * X * 1e-6          cm^-3
//   Y  = twoPi * m_h * k * T / (h * h)
//   Nv = sqrt(Y) * 2 * Y * 1e-6                      cm^-3
// where the square root takes X rounded to a double, as the classic program
// does (a difference below 1e-16 relative for any other material), or from
// their values at 300 K:
//   Nc(T) = Nc(300 K) * (T / 300 K)^(3/2),  Nv(T) likewise.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tessmar::physics {

// CODATA 2018 values (exact by the 2019 definition of the SI units, except
// the electron mass).
inline constexpr long double kCodataElectronVolt = 1.602176634e-19L;  // J per eV
inline constexpr long double kCodataBoltzmann = 1.380649e-23L;        // J/K
inline constexpr long double kCodataPlanck = 6.62607015e-34L;         // J s
inline constexpr long double kCodataElectronMass = 9.1093837015e-31L; // kg
inline constexpr long double kTwoPi = 6.283185307179586476925286766559L;

// Density of states from the density-of-states masses. `electron` is the
// mass of one conduction-band valley; `valleys` counts the equivalent minima
// (a mass that already sums the valleys goes with valleys = 1).
struct EffectiveMasses {
    long double electronKg = 0;
    long double holeKg = 0;
    long double valleys = 1;
};

// Density of states given by its values at 300 K, scaled as T^(3/2).
struct StatesAt300K {
    long double conductionCm3 = 0;
    long double valenceCm3 = 0;
};

struct Material {
    std::string name;   // as chosen on the command line: "classic", "si", ...
    std::string source; // where the values come from, one line

    long double electronVoltJ = kCodataElectronVolt; // J per eV, for every eV <-> J
    long double boltzmannJPerK = kCodataBoltzmann;   // k
    long double planckJs = kCodataPlanck;            // h
    long double twoPi = kTwoPi;                      // 2 pi in X and Y (classic: 6.28)

    long double gap0J = 0;         // Eg0, band gap at 0 K
    long double gapAlphaJPerK = 0; // alpha of the Varshni law
    long double gapBetaK = 0;      // beta of the Varshni law

    std::variant<EffectiveMasses, StatesAt300K> states;

    long double donorDegeneracy = 2;    // g of a donor level that names none
    long double acceptorDegeneracy = 4; // g of an acceptor level that names none
};

// Eg(T) in J. May be zero or negative at high temperature (the classic law
// reaches 0 near 3,000 K); the solvers refuse such temperatures.
long double BandGapJ(const Material &material, long double temperatureK);

// The temperature at which Eg(T) reaches 0: the positive root of
// alpha T^2 - Eg0 T - Eg0 beta = 0. Nothing when the gap never closes
// (alpha not above 0).
std::optional<long double> GapClosingTemperatureK(const Material &material);

struct EffectiveDensities {
    long double conductionCm3; // Nc
    long double valenceCm3;    // Nv
};
EffectiveDensities EffectiveDensitiesAt(const Material &material, long double temperatureK);

// The first thing wrong with a material's values (a constant not positive,
// a mass or density of states not positive, beta negative, a degeneracy not
// positive, a value not finite, an empty name), in words naming the value;
// nothing when it is sound.
std::optional<std::string> MaterialProblem(const Material &material);

// The classic silicon-like crystal with every constant of the classic
// program: k 1.3804e-23, h 6.624e-34, 1.602e-19 J per eV, 6.28 for 2 pi.
const Material &ClassicMaterial();

// classic, si, ge, gaas, 4h-sic, in that order.
std::span<const Material> BuiltinMaterials();

// The built-in of that name, or nullptr.
const Material *FindBuiltinMaterial(std::string_view name);

} // namespace tessmar::physics
