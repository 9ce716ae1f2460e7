// The analysis of a sweep held (its regimes over its range and, on
// request, the Arrhenius fit over a range of its points), as the command
// line's analyze and the Python module run it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "AnalysisJson.h"
#include "ModelSettings.h"
#include "ParameterSet.h"
#include "ResultSeries.h"

namespace tessmar {

struct ArrheniusRange {
    long double fromK, toK;
};

// "T1:T2", two temperatures in kelvin, the first below the second. Raises
// RequestOptionError (RequestBuilder.h) naming --arrhenius.
ArrheniusRange ReadArrheniusRange(const std::string &text);

// The regimes from the sweep's start (or its coldest point above 0 K, for
// a sweep from 0 K) to its end over the engine's model of the parameters
// and settings; `progress(done, total)` as FindRegimes calls it.
Analysis AnalyzeSweep(const ParameterSet &parameters, const ModelSettings &settings,
                      const ResultSeries &results, std::optional<ArrheniusRange> arrhenius,
                      const std::function<void(std::size_t, std::size_t)> &progress);

} // namespace tessmar
