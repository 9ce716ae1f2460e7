// What `tessmar-cli analyze` prints: the regimes of a sweep and, when asked,
// its Arrhenius fit, as a table for people or as JSON for scripts.
#pragma once

#include <optional>
#include <string>

#include "AnalysisJson.h"

namespace tessmar::cli {

// A table of the levels with their 50 % and 90 % temperatures ("< T" where a
// level is past the mark from the start of the range, "> T" where it stays
// short of it, "T*" where it falls back through it), the intrinsic onset and
// the start of saturation; then the Arrhenius fit: raw slope energy, the
// corrected energy with its standard error, a and the depth, both
// corrections where the range mixes regimes, and its notes (AnalysisNotes.h).
// The columns widen to their widest cell and never touch.
std::string AnalysisText(const Analysis &analysis);

} // namespace tessmar::cli
