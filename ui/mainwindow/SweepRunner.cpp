#include "SweepRunner.h"

#include <QElapsedTimer>
#include <limits>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "ErrorBox.h"
#include "ModelSolvers.h"
#include "SweepSteps.h"

namespace tessmar::ui {

namespace {

// How often the interface thread takes the points that have arrived.
constexpr int kPollMs = 25;
// The charts are redrawn at most this often while points arrive, and never
// more than a fifth of the time, so that drawing a long series does not
// slow the sweep down.
constexpr qint64 kLeastRedrawGapMs = 200;
constexpr qint64 kRedrawShare = 5;

} // namespace

// What the sweep's thread hands over: the points not yet taken, and
// whether it has ended.
struct SweepRunner::Channel {
    std::mutex mutex;
    std::vector<Arrived> points;
    bool ended = false;
};

// The window's side of a sweep session: the points go into the channel as
// they come, for the interface thread to take.
class SweepRunner::Worker : public SweepObserver {
  public:
    // The cursor starts from what the state holds, as the handler's does.
    Worker(std::shared_ptr<Channel> channel, const StateRecord &state, PointSolverFactory solvers)
        : channel_(std::move(channel)), session_(RequestOf(state), CursorFrom(state), solvers) {}

    // May throw std::system_error when no thread can be had.
    void Start(std::function<void()> ended) {
        session_.Start(results_, *this, [this, ended = std::move(ended)] {
            MarkEnded();
            ended();
        });
    }
    // The sweep here and now, when no thread can be had.
    void Run() {
        outcome_ = session_.Run(results_, *this);
        MarkEnded();
    }
    void Stop() { session_.Stop(); }
    const SweepOutcome &Wait() {
        if (!outcome_) outcome_ = session_.Wait();
        return *outcome_;
    }

    void OnPoint(const ResultPoint &point, double invTemp, std::int32_t progress) override {
        {
            std::lock_guard lock(channel_->mutex);
            channel_->points.push_back({point, invTemp, progress});
        }
        // The window keeps the points; the copy the sweep appends to is
        // emptied as it goes, so that a million points are not held twice.
        results_.clear();
    }

  private:
    void MarkEnded() {
        ResultSeries().swap(results_);
        std::lock_guard lock(channel_->mutex);
        channel_->ended = true;
    }

    std::shared_ptr<Channel> channel_;
    ResultSeries results_;
    SweepSession session_;
    std::optional<SweepOutcome> outcome_;
};

SweepRunner::SweepRunner(StateRecord &state, Platform &platform, Hooks hooks, QObject *parent)
    : QObject(parent), state_(state), platform_(platform), hooks_(std::move(hooks)),
      solverFor_([this](const ParameterSet &parameters) {
          return tessmar::SolverFor(parameters, state_.Model);
      }) {
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, &SweepRunner::TakeArrived);
}

SweepRunner::~SweepRunner() {
    worker_.reset(); // stops and joins
}

void SweepRunner::Start() {
    if (running_) return;
    channel_ = std::make_shared<Channel>();
    worker_ = std::make_unique<Worker>(channel_, state_, solverFor_(state_));
    // Room for every point at once: a store regrown while a million points
    // arrive would hold its old and new copies together. Only a hint, as
    // for the store.
    const std::size_t expected = ReserveForSweep(state_);
    try {
        if (hooks_.reserve && expected > 0) hooks_.reserve(expected);
    } catch (const std::bad_alloc &) {
    }
    // The bar counts the points done rather than the kelvin passed, so that
    // it is full exactly when the last point is in; without the count it
    // follows the temperature.
    progressByPoints_ =
        expected > 0 && expected <= static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (progressByPoints_) platform_.SetProgressMax(static_cast<int>(expected));
    pointsDone_ = 0;
    running_ = true;
    takeError_.reset();
    redrawDue_ = false;
    lastRedraw_ = 0;
    redrawCost_ = 0;
    clock_.start();
    try {
        worker_->Start([this] {
            // Woken at once rather than at the next poll; a call left for a
            // runner that is gone by then is dropped with it.
            QMetaObject::invokeMethod(this, &SweepRunner::TakeArrived, Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        RunHere();
        return;
    }
    poll_.start();
}

void SweepRunner::Stop() {
    if (running_ && worker_) worker_->Stop();
}

void SweepRunner::RunHere() {
    worker_->Run();
    Finish();
}

void SweepRunner::TakeArrived() {
    if (!running_) return;
    std::vector<Arrived> taken;
    bool ended;
    {
        std::lock_guard lock(channel_->mutex);
        taken.swap(channel_->points);
        ended = channel_->ended;
    }
    Take(taken);
    if (ended) {
        Finish();
        return;
    }
    if (!taken.empty()) redrawDue_ = true;
    if (!redrawDue_) return;
    // Redraw the charts now and then while the sweep runs.
    const qint64 now = clock_.elapsed();
    if (now - lastRedraw_ < std::max(kLeastRedrawGapMs, kRedrawShare * redrawCost_)) return;
    redrawDue_ = false;
    if (hooks_.redrawCharts) hooks_.redrawCharts();
    lastRedraw_ = clock_.elapsed();
    redrawCost_ = lastRedraw_ - now;
}

void SweepRunner::Take(const std::vector<Arrived> &points) {
    if (takeError_) return;
    // Nothing may leave a slot of the event loop: a point that cannot be
    // taken (no memory left) ends the sweep with its message.
    takeError_ = CatchError([&] {
        for (const Arrived &a : points) {
            state_.Results.push_back(a.point);
            DrawPoint(state_, platform_, a.point, a.invTemp,
                      progressByPoints_ ? ++pointsDone_ : a.progress);
        }
    });
    if (takeError_) worker_->Stop();
}

void SweepRunner::Finish() {
    poll_.stop();
    SweepOutcome outcome = worker_->Wait();
    // Points handed on after the last poll; the thread has ended.
    Take(channel_->points);
    channel_->points.clear();
    // A point the window could not take ends the sweep as an error would,
    // whether or not the sweep saw the stop it asked for: its message is
    // the one to show.
    if (takeError_) outcome.end = SweepEnd::Failed;
    const auto error = CatchError([&] { FinishSweep(state_, platform_, outcome); });
    worker_.reset();
    channel_.reset();
    running_ = false;
    if (hooks_.finished) hooks_.finished(error ? error : takeError_);
}

} // namespace tessmar::ui
