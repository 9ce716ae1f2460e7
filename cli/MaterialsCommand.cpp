// tessmar-cli materials: the built-in materials with their values, sources
// and intrinsic density at 300 K.
#include <cstdio>

#include "AccurateSolver.h"
#include "CliOutput.h"
#include "CliText.h"
#include "Commands.h"
#include "Material.h"
#include "NumberText.h"

namespace tessmar::cli {

namespace {

// Six significant digits, as a table shows them.
std::string Short(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
    return buffer;
}

// eps_r and each carrier's conductivity mass, lattice mobility and Hall
// factor; "none" for a material without them.
std::string TransportText(const physics::Material &m) {
    if (!m.transport) return "none (no mobility, resistivity or Hall coefficient)";
    const auto carrier = [](const char *name, const physics::CarrierTransport &c) {
        return std::string(name) + " m_c " + Short(c.conductivityMassM0) + " m0, mu_L " +
               Short(c.latticeMobility300Cm2) + " (T/300 K)^-" + Short(c.latticeExponent) +
               " cm^2/(V s), r " + Short(c.hallFactor);
    };
    return "eps_r " + Short(m.transport->relativePermittivity) + "; " +
           carrier("electrons", m.transport->electrons) + "; " +
           carrier("holes", m.transport->holes);
}

std::string Describe(const physics::Material &m) {
    constexpr long double kRoomK = 300;
    const long double eV = m.electronVoltJ;
    const physics::EffectiveDensities states = physics::EffectiveDensitiesAt(m, kRoomK);
    const auto intrinsic = physics::IntrinsicAt(m, physics::Statistics::Boltzmann, kRoomK);
    std::string text = m.name + "\n";
    text += "  band gap      Eg(T) = " + Short(m.gap0J / eV) + " eV - " +
            Short(m.gapAlphaJPerK / eV) + " eV/K T^2 / (T + " + Short(m.gapBetaK) +
            " K); Eg(300 K) = " + Short(physics::BandGapJ(m, kRoomK) / eV) + " eV\n";
    if (const auto masses = physics::EffectiveMassesAt(m, kRoomK))
        text += "  DOS masses    m_e = " + Short(masses->electronKg) + " kg x " +
                Short(masses->valleys) + " valleys, m_h = " + Short(masses->holeKg) + " kg" +
                (std::holds_alternative<physics::MassLaws>(m.states) ? " at 300 K, with T" : "") +
                "\n";
    text += "  Nc, Nv 300 K  " + Short(states.conductionCm3) + ", " + Short(states.valenceCm3) +
            " cm^-3\n";
    text += "  g donor, acceptor  " + Short(m.donorDegeneracy) + ", " +
            Short(m.acceptorDegeneracy) + "\n";
    text += "  n_i(300 K)    " + Short(intrinsic.densityCm3) + " cm^-3 (Boltzmann)\n";
    text += "  constants     k = " + Short(m.boltzmannJPerK) + " J/K, h = " + Short(m.planckJs) +
            " J s, 1 eV = " + Short(eV) + " J\n";
    text += "  transport     " + TransportText(m) + "\n";
    text += "  source        " + m.source + "\n";
    return text;
}

} // namespace

int MaterialsCommand(const std::vector<std::string> &args) {
    CLI::App command;
    if (const auto status = ParseCommand(command, args)) return *status;
    std::string text;
    for (const physics::Material &material : physics::BuiltinMaterials())
        text += Describe(material) + "\n";
    text += "A material of your own: --material FILE.json (keys in README.md).\n";
    return WriteStdout(text)
               ? kExitOk
               : Fail(kExitWriteFailed,
                      CliText(QT_TRANSLATE_NOOP("tessmar-cli", "cannot write the list")));
}

} // namespace tessmar::cli
