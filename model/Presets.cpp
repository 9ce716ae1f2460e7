#include "Presets.h"

#include <stdexcept>

#include "NumberText.h"

namespace tessmar {

namespace {

// The values of one preset, in the order of Edit1..Edit8: Ed1, Ed2, Ea1,
// Ea2 (meV, integers) and Nd1, Nd2, Na1, Na2 (cm^-3).
struct Preset {
    int Ed1, Ed2, Ea1, Ea2;
    double Nd1, Nd2, Na1, Na2;
};

constexpr Preset kPresets[kPresetCount] = {
    // One donor level of 39 meV.
    {39, 0, 0, 0, 1e16, 0, 0, 0},
    // That donor, compensated by a 45 meV acceptor at a tenth of its density.
    {39, 0, 45, 0, 1e16, 0, 1e15, 0},
    // The same levels with the acceptor in the majority: p-type.
    {39, 0, 45, 0, 1e15, 0, 1e16, 0},
    // Two donor and two acceptor levels.
    {39, 100, 45, 100, 2e15, 2e15, 1e15, 1e15},
};

// A density of 0 is written as an integer, any other in the general form.
std::string DensityText(double value) {
    return value == 0 ? IntToStr(0) : FloatToStr(value);
}

} // namespace

std::array<std::string, 8> PresetTexts(int number) {
    if (number < 1 || number > kPresetCount) throw std::out_of_range("preset number"); // not shown
    const Preset &p = kPresets[number - 1];
    return {IntToStr(p.Ed1),    IntToStr(p.Ed2),    IntToStr(p.Ea1),    IntToStr(p.Ea2),
            DensityText(p.Nd1), DensityText(p.Nd2), DensityText(p.Na1), DensityText(p.Na2)};
}

} // namespace tessmar
