// tessmar-cli dopants: the species of the built-in materials with every
// value and its source, as text or as JSON (each entry a dopant file).
#include <charconv>
#include <nlohmann/json.hpp>

#include "BuiltinDopants.h"
#include "CliOutput.h"
#include "CliText.h"
#include "Commands.h"
#include "DopantFile.h"
#include "MaterialFile.h"

namespace tessmar::cli {

namespace {

// The shortest text that reads back to the same value: the table shows the
// values in full, as a dopant file holds them.
std::string Full(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Describe(const physics::BuiltinDopant &dopant) {
    const physics::Level &level = dopant.level;
    const bool donor = level.kind == physics::LevelKind::Donor;
    std::string text = "  " + level.species + (donor ? "  donor, " : "  acceptor, ") +
                       Full(level.depthMeV) + " meV " + (donor ? "below Ec" : "above Ev") +
                       ", g0 " + Full(level.degeneracy.value_or(0)) + "\n";
    if (level.depthLowering)
        text += "      depth      E(N) = E0 / (1 + (N / " +
                Full(level.depthLowering->referenceCm3) + " cm^-3)^" +
                Full(level.depthLowering->exponent) + ")\n";
    if (level.localisation)
        text += "      localised  b(N) = 1 / (1 + (N / " + Full(level.localisation->referenceCm3) +
                " cm^-3)^" + Full(level.localisation->exponent) + ")\n";
    if (!level.excitedStates.empty()) {
        text += "      excited   ";
        for (const physics::ExcitedState &state : level.excitedStates)
            text +=
                " " + Full(state.aboveGroundMeV) + " meV above (g " + Full(state.degeneracy) + ")";
        text += "\n";
    }
    text += "      source     " + dopant.source + "\n";
    return text;
}

} // namespace

int DopantsCommand(const std::vector<std::string> &args) {
    CLI::App command;
    std::string materialName;
    bool json = false;
    command.add_option("--material", materialName);
    command.add_flag("--json", json);
    if (const auto status = ParseCommand(command, args)) return *status;

    std::vector<std::string> materials;
    if (!materialName.empty()) {
        materials.push_back(physics::LoadMaterial(materialName).name);
    } else {
        for (const physics::Material &material : physics::BuiltinMaterials())
            materials.push_back(material.name);
    }

    std::string out = json ? "{" : "";
    for (std::size_t m = 0; m < materials.size(); ++m) {
        const std::string &name = materials[m];
        std::string entries;
        for (const physics::BuiltinDopant &dopant : physics::BuiltinDopants()) {
            if (dopant.material != name) continue;
            if (json)
                entries += std::string(entries.empty() ? "" : ",") +
                           physics::WriteDopantJson(dopant.level, 0, dopant.source,
                                                    physics::JsonLayout::OneLine);
            else
                entries += Describe(dopant);
        }
        if (json) {
            const std::string key =
                nlohmann::json(name).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            out += (m ? "," : "") + key + ":[" + entries + "]";
        } else {
            out += ShownInMessage(name) + "\n" +
                   (entries.empty() ? "  no built-in species: give a depth (--donor MEV:CM3) or a "
                                      "dopant file\n"
                                    : entries) +
                   "\n";
        }
    }
    out += json ? "}\n"
                : "Use one: --donor P:1E19 (the species of --material); a dopant of your own: "
                  "--donor FILE.json:1E19 (keys in README.md).\n";
    return WriteStdout(out)
               ? kExitOk
               : Fail(kExitWriteFailed,
                      CliText(QT_TRANSLATE_NOOP("tessmar-cli", "cannot write the list")));
}

} // namespace tessmar::cli
