// The parameter fields as a sweep with the window's start-up texts leaves
// them: Ed1 39 meV, Nd1 1E16 cm^-3, 10 K to 700 K in 0.1 K steps.
#pragma once

#include "StateRecord.h"

namespace tessmar::test {

inline StateRecord StartupParameters() {
    StateRecord s;
    s.Ed1 = 39;
    s.Nd1 = 1e16;
    s.TempStart = 10;
    s.TempEnd = 700;
    s.TempStep = 0.1;
    s.StepIndex = 1;
    return s;
}

} // namespace tessmar::test
