// Execute with the 0.05 K step from 700 K to 10 K (13,803 points): in the
// real windows, from the button press until the charts are drawn, against
// the same sweep with no windows at all.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "AppSetup.h"
#include "ChartPanel.h"
#include "Forms.h"
#include "Platform.h"
#include "StateRecord.h"
#include "Sweep.h"

using namespace tessmar;

namespace {

constexpr int kStep005 = 0; // "0.05" in the step list

// The window's texts at start, with the step list on 0.05 K; every other
// operation does nothing.
class NoWindows final : public Platform {
  public:
    std::string EditText(int edit) override {
        static const char *texts[] = {"39", "0", "0",  "0",   "1E16", "0",
                                      "0",  "0", "10", "700", "10"};
        return texts[edit - 1];
    }
    void SetEditText(int, const std::string &) override {}
    std::string ComboText() override { return "0.05"; }
    int ComboIndex() override { return kStep005; }
    void SetComboIndex(int) override {}
    void AddPoint(Series, double, double) override {}
    void ClearSeries(Series) override {}
    void ClearMemo() override {}
    void AppendMemoLine(const std::string &) override {}
    int MessageBox(const std::string &, const std::string &, unsigned) override { return kIdYes; }
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void ShowProgress() override {}
    void HideProgress() override {}
    std::optional<std::string> RunOpenDialog() override { return std::nullopt; }
    std::optional<std::string> RunSaveDialog() override { return std::nullopt; }
};

void SweepWithoutWindows(benchmark::State &bench) {
    for (auto _ : bench) {
        StateRecord state;
        NoWindows platform;
        tessmar::Button1Click(state, platform);
        benchmark::DoNotOptimize(state.PointCount);
        bench.counters["points"] = state.PointCount;
    }
}

// Until the window has handled what the button press left for it and the
// visible chart has been painted.
void DrawMainWindow() {
    QCoreApplication::processEvents();
    ui::Form1->repaint();
    QCoreApplication::processEvents();
}

void ExecuteInWindow(benchmark::State &bench) {
    ui::TForm1 &f = *ui::Form1;
    f.ComboBox1->setCurrentIndex(kStep005);
    for (auto _ : bench) {
        bench.PauseTiming();
        f.Button3->click();
        DrawMainWindow();
        bench.ResumeTiming();

        f.Button1->click();
        DrawMainWindow();
        bench.counters["points"] = f.state().PointCount;
    }
}

// The two charts on the hidden tabs, drawn when the user turns to them.
void DrawOtherCharts(benchmark::State &bench) {
    ui::TForm1 &f = *ui::Form1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(f.Chart2->grab());
        benchmark::DoNotOptimize(f.Chart3->grab());
    }
}

} // namespace

BENCHMARK(SweepWithoutWindows)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ExecuteInWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(DrawOtherCharts)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::PrepareApplication(app);
    ui::CreateForms();
    ui::Form1->show();
    DrawMainWindow();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ui::DestroyForms();
    return 0;
}
