#include "Sweep.h"

#include <future>
#include <thread>
#include <vector>

#include "Extended.h"
#include "InverseTemperature.h"
#include "ReadParameters.h"
#include "ResultStore.h"
#include "SolveNeutrality.h"

namespace tessmar {

namespace {

// Temperatures solved together before their points are handed on: large
// enough to pay for a thread, small enough for the progress bar to move.
constexpr std::size_t kBlockSize = 256;

// The loop runs while Temp >= TempStart - 0.1, the bound kept in extended
// precision so that the rounding that accumulates in Temp cannot drop the
// point at TempStart. It never goes down to 0 K or below, where the model
// has no meaning.
bool InRange(const StateRecord &s, double temp) {
    const long double bound = static_cast<long double>(s.TempStart) - 0.1;
    return !(bound > temp) && temp > 0;
}

// Temp goes down by repeated subtraction, so rounding accumulates.
double NextTemperature(const StateRecord &s, double temp) {
    return StoreDouble(static_cast<long double>(temp) - s.TempStep);
}

// The fields that one solve leaves in the state.
struct Solved {
    double Ec, EFLow, EFHigh, EF, IterCount, ElectronDensity, HoleDensity, EFeV;
    bool failed;
};

void SolveAll(const StateRecord &parameters, const double *temps, Solved *out, std::size_t count) {
    StateRecord s = parameters;
    for (std::size_t i = 0; i < count; ++i) {
        s.Temp = temps[i];
        try {
            SolveNeutrality(s);
        } catch (...) {
            // Solved again in order, where the error is raised for real.
            out[i].failed = true;
            return;
        }
        out[i] = {s.Ec,          s.EFLow, s.EFHigh, s.EF, s.IterCount, s.ElectronDensity,
                  s.HoleDensity, s.EFeV,  false};
    }
}

// Each temperature is solved on its own, from the parameters alone, so a
// block is split between the cores; the points are then handed on strictly
// in order, exactly as if they had been solved one after another.
void SolveBlock(const StateRecord &parameters, const std::vector<double> &temps,
                std::vector<Solved> &solved) {
    solved.assign(temps.size(), Solved{});
    const bool split = temps.size() >= 32 && std::thread::hardware_concurrency() > 1;
    if (!split) {
        SolveAll(parameters, temps.data(), solved.data(), temps.size());
        return;
    }
    const std::size_t half = temps.size() / 2;
    auto colder = std::async(std::launch::async, SolveAll, std::cref(parameters),
                             temps.data() + half, solved.data() + half, temps.size() - half);
    SolveAll(parameters, temps.data(), solved.data(), half);
    colder.get();
}

void Sweep(StateRecord &s, Platform &platform) {
    StateRecord parameters = s;
    parameters.ResultT = parameters.ResultEF = parameters.ResultN = parameters.ResultP = {};

    std::vector<double> temps;
    std::vector<Solved> solved;
    s.Temp = s.TempEnd;
    while (InRange(s, s.Temp)) {
        temps.clear();
        for (double t = s.Temp; temps.size() < kBlockSize && InRange(s, t);
             t = NextTemperature(s, t))
            temps.push_back(t);
        SolveBlock(parameters, temps, solved);

        for (const Solved &point : solved) {
            if (point.failed) {
                SolveNeutrality(s); // raises the error with the state it leaves
            } else {
                s.Ec = point.Ec;
                s.EFLow = point.EFLow;
                s.EFHigh = point.EFHigh;
                s.EF = point.EF;
                s.IterCount = point.IterCount;
                s.ElectronDensity = point.ElectronDensity;
                s.HoleDensity = point.HoleDensity;
                s.EFeV = point.EFeV;
            }
            AppendPoint(s, s.Temp, s.EFeV, s.ElectronDensity, s.HoleDensity);
            s.InvTemp = InverseTemperature(s.Temp);
            platform.AddPoint(Series::EF, s.InvTemp, s.EFeV);
            platform.AddPoint(Series::N, s.InvTemp, s.ElectronDensity);
            platform.AddPoint(Series::P, s.InvTemp, s.HoleDensity);
            s.PointCount = s.PointCount + 1;
            platform.SetProgressPosition(
                TruncToInt32(static_cast<long double>(s.TempEnd) - s.Temp));
            s.Temp = NextTemperature(s, s.Temp);
        }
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
