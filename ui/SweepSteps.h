// The Execute action cut where the window needs it cut: the steps before
// the sweep and after it run on the interface thread, the sweep itself on a
// thread of its own, and each point it hands on is taken into the state and
// the charts on the interface thread again. Together they do what the
// handler Button1Click does in one piece.
#pragma once

#include <cstdint>

#include "Platform.h"
#include "StateRecord.h"
#include "Sweep.h"

namespace tessmar::ui {

// The discard question, the parameters and their checks, then the progress
// window set up and shown. False when the action ends here.
bool BeginSweep(StateRecord &state, Platform &platform);

// The sweep over the accepted parameters. Raises the error of a failing
// point, or SweepStopped when the observer asked to stop.
void RunSweepSteps(const ParameterSet &parameters, const PointSolverFactory &solvers,
                   SweepThreads threads, SweepCursor &cursor, ResultSeries &results,
                   SweepObserver &observer);

// One point handed on: into the result store, the three charts and the bar.
void TakePoint(StateRecord &state, Platform &platform, const ResultPoint &point, double invTemp,
               std::int32_t progress);

// After the sweep: the state shows where it stood, the progress window goes
// and, for a sweep that ran to its end, DataState becomes 1. A sweep ended
// by an error or a stop leaves its points held and DataState at 0.
void EndSweep(StateRecord &state, Platform &platform, const SweepCursor &cursor, bool completed);

} // namespace tessmar::ui
