#include "SweepSteps.h"

#include "ReadParameters.h"
#include "ResultStore.h"

namespace tessmar::ui {

bool BeginSweep(StateRecord &s, Platform &platform) {
    if (!ConfirmDiscard(s, platform)) return false;
    if (!ReadParameters(s, platform)) return false;
    platform.SetProgressMax(ProgressMax(s));
    platform.SetProgressPosition(0);
    platform.ShowProgress();
    return true;
}

void RunSweepSteps(const ParameterSet &parameters, const PointSolverFactory &solvers,
                   SweepThreads threads, SweepCursor &cursor, ResultSeries &results,
                   SweepObserver &observer) {
    RunSweep(parameters, solvers, cursor, results, observer, threads);
}

void TakePoint(StateRecord &s, Platform &platform, const ResultPoint &point, double invTemp,
               std::int32_t progress) {
    s.Results.push_back(point);
    platform.AddPoint(Series::EF, invTemp, point.EF);
    platform.AddPoint(Series::N, invTemp, point.n);
    platform.AddPoint(Series::P, invTemp, point.p);
    s.PointCount = s.PointCount + 1;
    platform.SetProgressPosition(progress);
}

void EndSweep(StateRecord &s, Platform &platform, const SweepCursor &cursor, bool completed) {
    s.Temp = cursor.Temp;
    static_cast<ClassicSearchState &>(s) = cursor.solve;
    s.InvTemp = cursor.InvTemp;
    platform.HideProgress();
    if (completed) s.DataState = 1;
}

} // namespace tessmar::ui
