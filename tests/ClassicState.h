// The classic state at one temperature, as the tests of the classic solver
// make it: the window's parameter texts read as Execute reads them, then the
// neutral Fermi level solved.
#pragma once

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "FakePlatform.h"
#include "ReadParameters.h"
#include "SweepHandler.h"

namespace tessmar::test {

// The state after an accepted Execute with the given edit texts (edit
// number, text); the other edits keep the window's start values.
inline StateRecord Parameters(std::vector<std::pair<int, const char *>> edits = {}) {
    FakePlatform ui;
    for (const auto &[edit, text] : edits)
        ui.edits[static_cast<std::size_t>(edit - 1)] = text;
    StateRecord s;
    EXPECT_TRUE(ReadParameters(s, ui));
    return s;
}

inline StateRecord SolveAt(double temp, StateRecord s = Parameters()) {
    s.Temp = temp;
    SolveNeutrality(s);
    return s;
}

} // namespace tessmar::test
