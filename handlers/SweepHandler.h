// The Execute action, and the one-temperature solve over the state record.
#pragma once

#include <string>

#include "Platform.h"
#include "StateRecord.h"
#include "Sweep.h"
#include "SweepRequest.h"

namespace tessmar {

// Solves at state.Temp with the parameters of an accepted ReadParameters and
// leaves the search's working values and results in the state.
void SolveNeutrality(StateRecord &state);

// After the discard question and the parameters, sweeps from TempEnd down to
// TempStart with the progress window shown, each point appended to the
// result store and drawn. An error at a point ends the sweep with the
// points before it held and DataState left at 0.
void Button1Click(StateRecord &state, Platform &platform);

// Execute for a request a front end built itself (RequestBuilder.h): the
// state takes its parameters and model, then the progress window and the
// sweep as Button1Click runs them. No discard question: the caller's state
// holds nothing to lose.
void SweepRequestInto(StateRecord &state, Platform &platform, const SweepRequest &request);

// The note shown after a sweep in which the classic search left the
// balance undecided from `coldest` to `warmest` kelvin, the temperatures
// written as the sweep's step reads them (10.0 K, not 9.99999999990932 K).
// UndecidedNoteText is the note as a catalogue text, UndecidedNote its
// source text.
MessageText UndecidedNoteText(double warmest, double coldest, int stepIndex);
std::string UndecidedNote(double warmest, double coldest, int stepIndex);

// The sweep of Button1Click once the parameters are read, run inline by a
// SweepSession and ended by FinishSweep as every sweep is; the tests give it
// solvers of their own. `solvers` makes the solver of each run of
// temperatures (SolverFor(state, state.Model) for Execute).
void SweepIntoState(StateRecord &state, Platform &platform, const PointSolverFactory &solvers);

} // namespace tessmar
