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

std::vector<MessageText> ArrheniusNotes(const physics::ArrheniusResult &fit) {
    const std::string carrier = fit.carrier == physics::Carrier::Electrons ? "n" : "p";
    std::vector<MessageText> notes;
    if (fit.regime == physics::FreezeOutRegime::Mixed)
        notes.push_back(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "the range mixes regimes: %1 (%2 to %3 cm^-3) comes within a factor "
                              "%4 of the compensating density (%5 cm^-3) there, so neither "
                              "freeze-out law holds throughout; both corrections are given"),
            {carrier, Short(fit.lowestCm3), Short(fit.highestCm3), Short(physics::kDominanceFactor),
             Short(fit.compensatingCm3)}));
    if (fit.beyondFreezeOut)
        notes.push_back(EngineMessage(
            QT_TRANSLATE_NOOP("tessmar",
                              "%1 reaches %2 cm^-3, more than %3 of the net doping (%4 cm^-3): "
                              "the crystal is leaving freeze-out, and the slope no longer gives "
                              "the level's depth"),
            {carrier, Short(fit.highestCm3), Short(physics::kFreezeOutLimit),
             Short(fit.netDopingCm3)}));
    return notes;
}

bool DepthValid(const physics::ArrheniusResult &fit) {
    return fit.regime != physics::FreezeOutRegime::Mixed && !fit.beyondFreezeOut;
}

} // namespace tessmar
