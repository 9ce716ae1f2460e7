// Runs the sweep of the Execute action on a thread of its own, so that the
// windows keep repainting while it works. The points reach the result
// store, the charts and the progress bar on the interface thread, in the
// order the sweep computes them, a batch at a time; the charts are redrawn
// now and then, not for every point. The progress bar counts the points.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform.h"
#include "StateRecord.h"
#include "Sweep.h"

namespace tessmar::ui {

class SweepRunner : public QObject {
    Q_OBJECT

  public:
    // What the window does around the sweep: redraw the charts with the
    // points taken so far, and learn how the sweep ended (with the message
    // of the error that ended it, if one did).
    struct Hooks {
        std::function<void()> redrawCharts;
        // Room for this many more points in the charts.
        std::function<void(std::size_t points)> reserve;
        std::function<void(const std::optional<std::string> &error)> finished;
    };

    SweepRunner(StateRecord &state, Platform &platform, Hooks hooks, QObject *parent = nullptr);
    // Asks a running sweep to stop and waits for its thread.
    ~SweepRunner() override;

    // Sweeps over the parameters the state holds (read and accepted, the
    // progress window shown). Without a thread to be had, the sweep runs
    // here and now, as one piece.
    void Start();
    bool running() const { return running_; }
    // The sweep ends after the point being handed on, as an error there
    // would end it: the points before stay held.
    void Stop();

    // The solve of one temperature; that of the calculation model in force
    // (SolverFor with the state's Model) unless replaced (the tests hold a
    // sweep at a point of their choosing).
    using SolverFor = std::function<PointSolverFactory(const ParameterSet &)>;
    void SetSolverFor(SolverFor solverFor) { solverFor_ = std::move(solverFor); }

  private:
    struct Arrived {
        ResultPoint point;
        double invTemp;
        std::int32_t progress;
    };
    struct Channel;
    class Worker;
    void TakeArrived();
    void Take(const std::vector<Arrived> &points);
    void Finish();
    void RunHere();

    StateRecord &state_;
    Platform &platform_;
    Hooks hooks_;
    SolverFor solverFor_;
    std::shared_ptr<Channel> channel_;
    std::unique_ptr<Worker> worker_;
    QTimer poll_;
    QElapsedTimer clock_;
    std::optional<std::string> takeError_;
    bool running_ = false;
    // The bar's position is the number of points taken (see Start).
    bool progressByPoints_ = false;
    std::int32_t pointsDone_ = 0;
    bool redrawDue_ = false;
    qint64 lastRedraw_ = 0;
    qint64 redrawCost_ = 0;
};

} // namespace tessmar::ui
