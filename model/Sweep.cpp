#include "Sweep.h"

#include "Extended.h"
#include "ReadParameters.h"
#include "ResultStore.h"
#include "SolveNeutrality.h"

namespace tessmar {

namespace {

// The loop runs while Temp >= TempStart - 0.1, the bound kept in extended
// precision so that the rounding that accumulates in Temp cannot drop the
// point at TempStart. It never goes down to 0 K or below, where the model
// has no meaning.
bool InRange(const StateRecord &s) {
    const long double bound = static_cast<long double>(s.TempStart) - 0.1;
    return !(bound > s.Temp) && s.Temp > 0;
}

void Sweep(StateRecord &s, Platform &platform) {
    s.Temp = s.TempEnd;
    while (InRange(s)) {
        SolveNeutrality(s);
        AppendPoint(s, s.Temp, s.EFeV, s.ElectronDensity, s.HoleDensity);
        s.InvTemp = StoreDouble(1000.0L / s.Temp);
        platform.AddPoint(Series::EF, s.InvTemp, s.EFeV);
        platform.AddPoint(Series::N, s.InvTemp, s.ElectronDensity);
        platform.AddPoint(Series::P, s.InvTemp, s.HoleDensity);
        s.PointCount = s.PointCount + 1;
        platform.SetProgressPosition(TruncToInt32(static_cast<long double>(s.TempEnd) - s.Temp));
        s.Temp = StoreDouble(static_cast<long double>(s.Temp) - s.TempStep);
    }
}

} // namespace

void Button1Click(StateRecord &s, Platform &platform) {
    if (!ConfirmDiscard(s, platform)) return;
    if (!ReadParameters(s, platform)) return;

    platform.SetProgressMax(
        TruncToInt32(static_cast<long double>(s.TempEnd) + s.TempStep - s.TempStart));
    platform.SetProgressPosition(0);
    platform.ShowProgress();
    try {
        Sweep(s, platform);
    } catch (...) {
        // The error box must not appear behind a progress window that
        // nobody can close.
        platform.HideProgress();
        throw;
    }
    platform.HideProgress();
    s.DataState = 1;
}

} // namespace tessmar
