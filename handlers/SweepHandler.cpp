#include "SweepHandler.h"

#include "Messages.h"
#include "ModelSolvers.h"
#include "StepTemperatureText.h"
#include "SweepSteps.h"

namespace tessmar {

namespace {

// Each point goes to the three charts and moves the bar; the sweep itself
// appends it to the store.
class ChartsAndProgress : public SweepObserver {
  public:
    ChartsAndProgress(StateRecord &state, Platform &platform)
        : state_(state), platform_(platform) {}

    void OnPoint(const ResultPoint &point, double invTemp, std::int32_t progress) override {
        DrawPoint(state_, platform_, point, invTemp, progress);
    }

  private:
    StateRecord &state_;
    Platform &platform_;
};

} // namespace

void SolveNeutrality(StateRecord &s) {
    ClassicSearch(CrystalOf(s), s.Temp, s);
}

MessageText UndecidedNoteText(double warmest, double coldest, int stepIndex) {
    return MessageText{msg::kContext,
                       msg::kUndecidedFormat,
                       {TemperatureText(coldest, stepIndex), TemperatureText(warmest, stepIndex)}};
}

std::string UndecidedNote(double warmest, double coldest, int stepIndex) {
    return UndecidedNoteText(warmest, coldest, stepIndex).Render();
}

void SweepIntoState(StateRecord &s, Platform &platform, const PointSolverFactory &solvers) {
    s.UndecidedFrom = s.UndecidedTo = 0;
    ReserveForSweep(s);
    SweepSession session(RequestOf(s), CursorFrom(s), solvers);
    ChartsAndProgress observer(s, platform);
    FinishSweep(s, platform, session.Run(s.Results, observer));
}

namespace {

// The sweep once the parameters are in the state and the progress window shows.
void SweepShown(StateRecord &s, Platform &platform) {
    PointSolverFactory solvers;
    try {
        solvers = SolverFor(s, s.Model);
    } catch (...) {
        // The error box must not appear behind a progress window that
        // nobody can close.
        platform.HideProgress();
        throw;
    }
    SweepIntoState(s, platform, solvers);
}

} // namespace

void Button1Click(StateRecord &s, Platform &platform) {
    if (!BeginSweep(s, platform)) return;
    SweepShown(s, platform);
}

void SweepRequestInto(StateRecord &s, Platform &platform, const SweepRequest &request) {
    static_cast<ParameterSet &>(s) = request.parameters;
    s.Model = request.model;
    platform.SetProgressMax(ProgressMax(s));
    platform.SetProgressPosition(0);
    platform.ShowProgress();
    SweepShown(s, platform);
}

} // namespace tessmar
