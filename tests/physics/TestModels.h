// Short forms for the physics tests: plain levels by depth and density, and
// the free parameters of a fit by their names.
#pragma once

#include <initializer_list>
#include <vector>

#include "FitParameters.h"
#include "Level.h"

namespace tessmar::physics::test {

inline Level Donor(long double meV, long double cm3) {
    return {LevelKind::Donor, meV, cm3};
}

inline Level Acceptor(long double meV, long double cm3) {
    return {LevelKind::Acceptor, meV, cm3};
}

inline std::vector<FitParameter> FreeParameters(std::initializer_list<const char *> names) {
    std::vector<FitParameter> free;
    for (const char *name : names)
        free.push_back(FitParameterFromName(name).value());
    return free;
}

} // namespace tessmar::physics::test
