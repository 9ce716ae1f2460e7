// The guides' computation for a 120,000-point accurate sweep of 4H-SiC
// (10 K to 610 K in 0.005 K steps): before, the details of every held point
// on the interface thread; now, the sample of the points the EF line draws
// taken on the interface thread and the details computed at it on the
// thread pool (ResultGuides.h). bench/README.md has the figures.
#include <benchmark/benchmark.h>

#include "AccurateSolver.h"
#include "Material.h"
#include "ModelSettings.h"
#include "PointDetails.h"
#include "ResultGuides.h"
#include "StateRecord.h"

using namespace tessmar;

namespace {

constexpr int kPoints = 120000;
constexpr double kColdestK = 10, kStepK = 0.005;

// The held results of the sweep, solved once.
const StateRecord &Sweep() {
    static const StateRecord state = [] {
        StateRecord s;
        s.Model.solver = SolverKind::Accurate;
        s.Model.material = *physics::FindBuiltinMaterial("4h-sic");
        const physics::Model model = EngineModel(s, s.Model);
        // Warmest first, as a sweep holds them.
        for (int i = kPoints - 1; i >= 0; --i) {
            const double t = kColdestK + i * kStepK;
            const physics::PointDetails d = physics::SolvedDetailsAt(model, t);
            s.Results.push_back(ResultPoint{t, static_cast<double>(d.fermiEv),
                                            static_cast<double>(d.electronsCm3),
                                            static_cast<double>(d.holesCm3)});
        }
        return s;
    }();
    return state;
}

// Before: the details of every point, on the interface thread; without
// the transport values that work was what the guides cost, with them what
// the new pages would have added.
void GuidesAtEveryPoint(benchmark::State &bench, bool transport) {
    const StateRecord &state = Sweep();
    ui::GuideRequest request = ui::SampleGuides(state);
    request.sample = state.Results;
    if (!transport) request.model.material.transport.reset();
    for (auto _ : bench)
        benchmark::DoNotOptimize(ui::ComputeGuides(request));
    bench.counters["points"] = static_cast<double>(request.sample.size());
}

// Now, on the interface thread: the sample.
void SampleOnInterfaceThread(benchmark::State &bench) {
    const StateRecord &state = Sweep();
    std::size_t sampled = 0;
    for (auto _ : bench) {
        const ui::GuideRequest request = ui::SampleGuides(state);
        sampled = request.sample.size();
        benchmark::DoNotOptimize(sampled);
    }
    bench.counters["points"] = static_cast<double>(sampled);
}

// Now, on the pool: the details at the sample.
void GuidesAtTheSample(benchmark::State &bench) {
    const ui::GuideRequest request = ui::SampleGuides(Sweep());
    for (auto _ : bench)
        benchmark::DoNotOptimize(ui::ComputeGuides(request));
    bench.counters["points"] = static_cast<double>(request.sample.size());
}

} // namespace

BENCHMARK_CAPTURE(GuidesAtEveryPoint, guides, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(GuidesAtEveryPoint, with_transport, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SampleOnInterfaceThread)->Unit(benchmark::kMillisecond);
BENCHMARK(GuidesAtTheSample)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
