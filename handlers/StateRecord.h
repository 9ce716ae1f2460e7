// The working state of the main window, cut by role: the parameter set the
// next sweep reads (with its calculation model), the classic search's
// working values at the current point, the results held, and the few flags
// that one action leaves for the next.
#pragma once

#include <cstdint>
#include <ostream>

#include "ClassicSearch.h"
#include "ModelSettings.h"
#include "ParameterSet.h"
#include "ResultSeries.h"

namespace tessmar {

// Whether the points held are results: set when a sweep or a file load
// ends, cleared only by ClearResults. A sweep appends its points while it
// is still None.
enum class HeldData { None, Results };

// The user's answer to the discard question within the current action.
enum class DiscardAnswer { None, Yes, No };

std::ostream &operator<<(std::ostream &out, HeldData held);
std::ostream &operator<<(std::ostream &out, DiscardAnswer answer);

// The results held: the four series, their counters and what the last
// sweep's classic search left undecided.
struct HeldResults {
    ResultSeries Results; // point 0 is the warmest
    std::int32_t PointCount = 0;
    std::int32_t ReadoutIndex = 0;
    HeldData DataState = HeldData::None;

    // The coldest and warmest temperatures (K) at which the classic search
    // of the last sweep left the balance undecided; 0 and 0 when none.
    double UndecidedFrom = 0, UndecidedTo = 0;
};

// What the session remembers between actions.
struct SessionFlags {
    DiscardAnswer ConfirmAnswer = DiscardAnswer::None;
    // The points held are those of a sweep the user stopped: results worth
    // the discard question, although DataState stays None (a sweep ended by
    // an error leaves points that are not).
    bool StoppedByUser = false;
    // The results held were computed here and are in no file yet: set when a
    // sweep ends with points, cleared by a save, a load and ClearResults.
    bool Unsaved = false;
};

struct StateRecord : ParameterSet, ClassicSearchState, HeldResults, SessionFlags {
    double Temp = 0;    // K, the current point of the sweep
    double InvTemp = 0; // 1/K, 1000/Temp of the last point drawn

    // The calculation model that Execute uses; the classic one by default.
    // Presets leave it alone; a loaded file brings its own.
    ModelSettings Model;
};

} // namespace tessmar
