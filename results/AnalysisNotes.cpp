#include "AnalysisNotes.h"

#include <charconv>

namespace tessmar {

namespace {

// A density or a ratio to three significant digits: 4.75e+05, 0.1.
std::string Short(long double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::general, 3);
    return std::string(buffer, result.ptr);
}

} // namespace

std::vector<std::string> ArrheniusNotes(const physics::ArrheniusResult &fit) {
    const std::string carrier = fit.carrier == physics::Carrier::Electrons ? "n" : "p";
    std::vector<std::string> notes;
    if (fit.regime == physics::FreezeOutRegime::Mixed)
        notes.push_back("the range mixes regimes: " + carrier + " (" + Short(fit.lowestCm3) +
                        " to " + Short(fit.highestCm3) + " cm^-3) comes within a factor " +
                        Short(physics::kDominanceFactor) + " of the compensating density (" +
                        Short(fit.compensatingCm3) +
                        " cm^-3) there, so neither freeze-out law holds throughout; both "
                        "corrections are given");
    if (fit.beyondFreezeOut)
        notes.push_back(carrier + " reaches " + Short(fit.highestCm3) + " cm^-3, more than " +
                        Short(physics::kFreezeOutLimit) + " of the net doping (" +
                        Short(fit.netDopingCm3) +
                        " cm^-3): the crystal is leaving freeze-out, and the slope no longer "
                        "gives the level's depth");
    return notes;
}

bool DepthValid(const physics::ArrheniusResult &fit) {
    return fit.regime != physics::FreezeOutRegime::Mixed && !fit.beyondFreezeOut;
}

} // namespace tessmar
