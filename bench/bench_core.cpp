// Timings of the carrier model and the result file, without windows.
#include <benchmark/benchmark.h>

#include "FakePlatform.h"
#include "ReadParameters.h"
#include "RequestBuilder.h"
#include "ResultFile.h"
#include "ResultStore.h"
#include "StateHelpers.h"
#include "SweepHandler.h"
#include "SweepSession.h"

using namespace tessmar;

namespace {

// A platform that drops every chart point and progress value.
class NullPlatform : public test::FakePlatform {
  public:
    void AddPoint(Series, double, double) override {}
};

StateRecord Parameters(const char *nd1 = "1E16") {
    test::FakePlatform ui;
    ui.edits[4] = nd1;
    StateRecord s;
    ReadParameters(s, ui);
    return s;
}

// One temperature: up to 100 bisection steps, each with six exponentials.
void BM_SolveNeutrality(benchmark::State &state) {
    StateRecord s = Parameters(state.range(1) ? "1E19" : "1E16");
    s.Temp = static_cast<double>(state.range(0));
    for (auto _ : state) {
        SolveNeutrality(s);
        benchmark::DoNotOptimize(s.EFeV);
    }
    state.counters["bisection_steps"] = s.IterCount;
}
BENCHMARK(BM_SolveNeutrality)->Args({10, 0})->Args({300, 0})->Args({700, 0})->Args({300, 1});

// The solver calls of a default sweep in 0.05 K steps: 13,803 temperatures.
void BM_SolverCallsOfFineSweep(benchmark::State &state) {
    StateRecord s = Parameters();
    for (auto _ : state) {
        for (s.Temp = 700; s.Temp >= 9.9; s.Temp = static_cast<double>(s.Temp - 0.05L))
            SolveNeutrality(s);
        benchmark::DoNotOptimize(s.EFeV);
    }
}
BENCHMARK(BM_SolverCallsOfFineSweep)->Unit(benchmark::kMillisecond);

// Execute with the default texts and the 0.05 K step, charts and progress dropped.
void BM_FineSweep(benchmark::State &state) {
    for (auto _ : state) {
        NullPlatform ui;
        ui.comboIndex = 0;
        StateRecord s;
        Button1Click(s, ui);
        benchmark::DoNotOptimize(s.PointCount);
    }
}
BENCHMARK(BM_FineSweep)->Unit(benchmark::kMillisecond);

// The accurate solver's default sweep in 0.05 K steps, as the Python
// module runs it (bench/python_bench.py measures the same from Python):
// the request built from the options, one session, the points counted.
void BM_AccurateFineSweep(benchmark::State &state) {
    class Counter : public SweepObserver {
      public:
        void OnPoint(const ResultPoint &, double, std::int32_t) override { ++points; }
        std::size_t points = 0;
    };
    RequestInput input;
    input.solver = "accurate";
    input.step = "0.05";
    for (auto _ : state) {
        const SweepRequest request = BuildSweepRequest(input);
        ResultSeries results;
        results.reserve(SweepPointCount(request.parameters));
        SweepSession session(request, SweepCursor{});
        Counter counter;
        session.Run(results, counter);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_AccurateFineSweep)->Unit(benchmark::kMillisecond);

StateRecord RowsOfData(std::size_t rows) {
    StateRecord s = Parameters();
    for (std::size_t i = 0; i < rows; ++i)
        AppendPoint(s, 700 - i * 0.05, 0.486163166980486, 2.15144355611953e16, 1.15225046689368e16);
    s.PointCount = static_cast<std::int32_t>(rows);
    s.DataState = HeldData::Results;
    return s;
}

void BM_FormatResultFile(benchmark::State &state) {
    const StateRecord s = RowsOfData(100000);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = FormatResultFile(s).size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FormatResultFile)->Unit(benchmark::kMillisecond);

void BM_ParseResultFile(benchmark::State &state) {
    const std::string bytes = FormatResultFile(RowsOfData(100000));
    for (auto _ : state) {
        StateRecord s;
        benchmark::DoNotOptimize(ParseResultFile(bytes, s));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseResultFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
