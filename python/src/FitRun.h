// A fit for Python, as tessmar-cli fit runs it: the same options read with
// the same messages, the same model (levels not given empty, the accurate
// solver unless another is named), on a thread of its own without the GIL.
#pragma once

#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "HeldModel.h"

namespace tessmar::python {

struct FitArguments {
    HeldModel held;
    std::string dataPath; // a data file, or
    std::string dataText; // the data as the text of such a file
    std::vector<std::string> free;
    std::string hallFactor, carriers, maxIterations; // "" for the defaults
};

// A dict: names, values, errors, correlation (2-D float64), chi2, dof,
// reduced_chi2, converged, reason, iterations, warnings, carriers, residuals
// (a dict of arrays and column names), fitted (the fitted model) and
// data_warnings (the command line's warnings about the data's columns).
// Raises RequestOptionError for a bad option, OSError (as
// FileAccessError) for a data file that cannot be read, and what the data
// reader and the fit raise.
pybind11::dict RunFit(const FitArguments &arguments, const pybind11::object &progress);

} // namespace tessmar::python
