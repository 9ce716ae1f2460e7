#include "FitOptions.h"

#include <cmath>

#include "NumberText.h"

namespace tessmar {

namespace {

// "a,b,,c" as its four items, the empty one among them.
std::vector<std::string> SplitList(const std::string &list) {
    std::vector<std::string> items;
    std::size_t begin = 0;
    for (std::size_t comma; (comma = list.find(',', begin)) != std::string::npos; begin = comma + 1)
        items.push_back(list.substr(begin, comma - begin));
    items.push_back(list.substr(begin));
    return items;
}

// The largest --max-iterations taken.
constexpr long double kMostFitIterations = 1e6L;

// The edit box of a field level's parameter; 0 for a further level.
int EditOf(const physics::FitParameter &p) {
    if (p.number > 2) return 0;
    const bool donor = p.kind == physics::LevelKind::Donor;
    if (p.quantity == physics::FitQuantity::Depth)
        return donor ? kEditEd1 + p.number - 1 : kEditEa1 + p.number - 1;
    return donor ? kEditNd1 + p.number - 1 : kEditNa1 + p.number - 1;
}

} // namespace

void SetFitted(const physics::FitParameter &p, long double value, RequestInput &input,
               ModelSettings &settings) {
    if (physics::IsTransportParameter(p)) {
        physics::Model model{settings.material, physics::Statistics::Boltzmann, {}};
        physics::SetValueIn(model, p, value);
        settings.material = model.material;
        return;
    }
    if (const int edit = EditOf(p)) {
        input.values[edit] = static_cast<double>(value);
        return;
    }
    int number = 2;
    for (physics::Level &level : settings.extraLevels)
        if (level.kind == p.kind && ++number == p.number)
            (p.quantity == physics::FitQuantity::Depth ? level.depthMeV : level.densityCm3) = value;
}

std::vector<physics::FitParameter> FreeParameters(const std::vector<std::string> &lists) {
    std::vector<physics::FitParameter> free;
    for (const std::string &list : lists)
        for (std::string name : SplitList(list)) {
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (name.empty())
                throw RequestOptionError(EngineMessage(
                    QT_TRANSLATE_NOOP("tessmar",
                                      "--free: '%1' has an empty name; list the parameters "
                                      "separated by commas (ed1,nd1)"),
                    {ShownInMessage(list)}));
            const auto parameter = physics::FitParameterFromName(name);
            if (!parameter)
                throw RequestOptionError(EngineMessage(
                    QT_TRANSLATE_NOOP(
                        "tessmar",
                        "--free: unknown parameter '%1' (ed1 ed2 ea1 ea2 nd1 nd2 na1 na2, "
                        "mu_l300_n beta_n r_n mu_l300_p beta_p r_p)"),
                    {ShownInMessage(name)}));
            free.push_back(*parameter);
        }
    return free;
}

long double HallFactorOf(const std::string &text) {
    long double factor = 0;
    try {
        factor = StrToFloat(text);
    } catch (const ConvertError &) {
    }
    if (!(factor > 0 && std::isfinite(static_cast<double>(factor))))
        throw RequestOptionError(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "--hall-factor must be a number above 0 and below 1.8e308, not '%1'"),
            {ShownInMessage(text)}));
    return factor;
}

int MaxIterationsOf(const std::string &text) {
    long double iterations = 0;
    try {
        iterations = StrToFloat(text);
    } catch (const ConvertError &) {
    }
    if (!(iterations >= 1 && iterations <= kMostFitIterations &&
          iterations == std::floor(iterations)))
        throw RequestOptionError(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "--max-iterations must be a whole number from 1, not '%1'"),
            {ShownInMessage(text)}));
    return static_cast<int>(iterations);
}

} // namespace tessmar
