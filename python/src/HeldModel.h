// A model as the Python module holds it: the input of a sweep request
// without its temperatures (texts and values read as the window reads its
// fields), or a model taken whole from a result file or a fit.
#pragma once

#include <optional>
#include <string>

#include "RequestBuilder.h"

namespace tessmar::python {

struct HeldModel {
    RequestInput input;
    // The calculation model in force, where it was not built from texts (a
    // loaded file's, a fitted model's); `input` then holds the field values.
    std::optional<ModelSettings> settings;
};

// The temperatures of a sweep, each a number (K) or a text read as the
// window's field reads it; the step one of the list's texts.
struct SweepRange {
    std::optional<double> startK, endK;
    std::string startText, endText, step;
};

// The request of a sweep of `held` over `range`. Raises what
// BuildSweepRequest raises.
SweepRequest RequestOf(const HeldModel &held, const SweepRange &range);

// The model's input checked without temperatures: the preset, the field
// texts and the calculation model. Raises what BuildSweepRequest raises.
void CheckHeldModel(const HeldModel &held);

// The model of the sweep a state holds (a loaded result file): its field
// values and its calculation model.
HeldModel HeldModelOf(const SweepRequest &request);

} // namespace tessmar::python
