// The options of a fit read from the texts a front end was given (the
// command line's, a script's), with the messages the command line shows.
#pragma once

#include <string>
#include <vector>

#include "FitParameters.h"
#include "RequestBuilder.h"

namespace tessmar {

// The free parameters of comma-separated lists ("ed1,nd1"), blanks around
// a name ignored. Raises RequestOptionError for an empty or unknown name.
std::vector<physics::FitParameter> FreeParameters(const std::vector<std::string> &lists);

// r of --hall-factor: a number above 0 within the range of doubles (the
// model's densities are compared with r n_H, which must stay a number).
// Raises RequestOptionError.
long double HallFactorOf(const std::string &text);

// --max-iterations: a whole number from 1 to 1e6. Raises RequestOptionError.
int MaxIterationsOf(const std::string &text);

// Writes a fitted value where a sweep of the fitted model reads it: a field
// level's value into `input` as a number (no 15-digit text in between), a
// further level's (3, 4, ... of its kind, in the order held) or a transport
// constant into `settings`.
void SetFitted(const physics::FitParameter &parameter, long double value, RequestInput &input,
               ModelSettings &settings);

} // namespace tessmar
