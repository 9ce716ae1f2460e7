// The classic search's quick look at the balance in doubles must change no
// bit of any result: every search, with and without it, leaves the same
// state or raises the same error.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <typeinfo>

#include "ClassicConstants.h"
#include "ClassicSearch.h"
#include "FloatErrors.h"

using namespace tessmar;

namespace {

struct Doping {
    const char *what;
    double ed1, ed2, ea1, ea2; // meV
    double nd1, nd2, na1, na2; // cm^-3
};

ClassicCrystal CrystalWith(const Doping &d) {
    const auto joules = [](double meV) { return meV * classic::kMilli * classic::kElectronVolt; };
    const auto perCubicMetre = [](double cm3) { return cm3 * classic::kPerCubicCentimetre; };
    return {classic::kMassE,      classic::kMassH,       classic::kEg0,        classic::kEgAlpha,
            classic::kEgBeta,     classic::kValleyCount, joules(d.ed1),        joules(d.ed2),
            joules(d.ea1),        joules(d.ea2),         perCubicMetre(d.nd1), perCubicMetre(d.nd2),
            perCubicMetre(d.na1), perCubicMetre(d.na2),  classic::kBoltzmann,  classic::kPlanck,
            classic::kEv};
}

struct Outcome {
    ClassicSearchState state;
    std::string error; // the type raised, "" for none
};

Outcome Search(const ClassicCrystal &crystal, double temp, ClassicQuickLook quickLook,
               std::optional<double> rootGuess = std::nullopt) {
    Outcome o;
    try {
        ClassicSearch(crystal, temp, o.state, quickLook, rootGuess);
    } catch (const std::exception &e) {
        o.error = typeid(e).name();
    }
    return o;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameOutcome(const Outcome &a, const Outcome &b) {
    const ClassicSearchState &x = a.state;
    const ClassicSearchState &y = b.state;
    return a.error == b.error && SameBits(x.Ec, y.Ec) && SameBits(x.EFLow, y.EFLow) &&
           SameBits(x.EFHigh, y.EFHigh) && SameBits(x.EF, y.EF) &&
           SameBits(x.IterCount, y.IterCount) && SameBits(x.ElectronDensity, y.ElectronDensity) &&
           SameBits(x.HoleDensity, y.HoleDensity) && SameBits(x.EFeV, y.EFeV) &&
           x.undecided == y.undecided;
}

const Doping kDopings[] = {
    {"start-up donor", 39, 0, 0, 0, 1e16, 0, 0, 0},
    {"undoped", 0, 0, 0, 0, 0, 0, 0, 0},
    {"exactly compensated", 45, 0, 45, 0, 1e17, 0, 1e17, 0},
    {"heavy and mixed", 45, 120, 45, 300, 1e19, 1e18, 1e15, 1e14},
    {"p-type, deep donor", 0, 500, 45, 0, 0, 1e15, 3e16, 0},
    {"negative and deep levels", -50, 900, 1000, -20, 1e15, 2e14, 5e14, 1e13},
    // The imbalance passes the largest double as the crystal cools.
    {"overflowing densities", 0, 580, 0, 0, 1e302, 1.7e302, 0, 0},
};
const double kSpecialTemps[] = {0, -5, 1e-3, 0.05, std::numeric_limits<double>::quiet_NaN(), 1e5};

TEST(ClassicQuickLook, ChangesNoBitOfAnySearch) {
    for (const Doping &d : kDopings) {
        const ClassicCrystal crystal = CrystalWith(d);
        int compared = 0;
        const auto check = [&](double temp) {
            const Outcome quick = Search(crystal, temp, ClassicQuickLook::Use);
            const Outcome plain = Search(crystal, temp, ClassicQuickLook::Skip);
            ++compared;
            return SameOutcome(quick, plain);
        };
        for (double temp = 1000; temp > 0; temp -= 0.73)
            ASSERT_TRUE(check(temp)) << d.what << " at " << temp << " K";
        for (const double temp : kSpecialTemps)
            ASSERT_TRUE(check(temp)) << d.what << " at " << temp << " K";
        EXPECT_GT(compared, 1000);
    }
}

// A guess of the root lets the quick look decide every level well away from
// it at once; whatever the guess, good (the root at the temperature before,
// as a sweep gives it, or the root itself) or bad (a band edge, mid-gap,
// outside the gap, not a number), no bit may change.
TEST(ClassicQuickLook, AGuessOfTheRootChangesNoBit) {
    for (const Doping &d : kDopings) {
        const ClassicCrystal crystal = CrystalWith(d);
        std::optional<double> previous;
        const auto check = [&](double temp) {
            const Outcome plain = Search(crystal, temp, ClassicQuickLook::Skip);
            const double ec = plain.state.Ec;
            const double guesses[] = {plain.state.EF,
                                      ec,
                                      crystal.Ev,
                                      ec / 2,
                                      -ec,
                                      2 * ec,
                                      std::numeric_limits<double>::quiet_NaN()};
            bool same = !previous ||
                        SameOutcome(Search(crystal, temp, ClassicQuickLook::Use, previous), plain);
            for (const double guess : guesses)
                same =
                    same && SameOutcome(Search(crystal, temp, ClassicQuickLook::Use, guess), plain);
            previous = plain.error.empty() ? std::optional<double>(plain.state.EF) : std::nullopt;
            return same;
        };
        for (double temp = 1000; temp > 0; temp -= 0.73)
            ASSERT_TRUE(check(temp)) << d.what << " at " << temp << " K";
        for (const double temp : kSpecialTemps)
            ASSERT_TRUE(check(temp)) << d.what << " at " << temp << " K";
    }
}

} // namespace
