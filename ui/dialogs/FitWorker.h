// A fit run on a thread of its own, so that the window keeps answering
// while the charge balance is solved at every point for every iteration.
// Progress and the end are reported on the interface thread (queued to
// this object); a worker that goes first stops the fit and waits for it.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "ModelFit.h"

namespace tessmar::ui {

class FitWorker : public QObject {
    Q_OBJECT

  public:
    explicit FitWorker(QObject *parent = nullptr);
    ~FitWorker() override;

    // Starts the fit; the request's progress and cancel are the worker's.
    void Start(physics::FitRequest request);
    // Asks the fit to stop after the iteration under way.
    void Cancel() { cancel_ = true; }
    bool running() const { return running_; }
    // Run on the fit's thread after each iteration, before it goes on: the
    // tests hold a fit at an iteration of their choosing.
    void SetIterationHook(std::function<void()> hook) { hook_ = std::move(hook); }

    // After finished: the result, or the error that ended the fit
    // (a request the engine refused, a model that cannot be solved).
    const std::optional<physics::FitResult> &result() const { return result_; }
    const std::optional<std::string> &error() const { return error_; }

  signals:
    void progressed(int iteration, int maxIterations, double chi2);
    void finished();

  private:
    void Join();

    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::function<void()> hook_;
    bool running_ = false;
    std::optional<physics::FitResult> result_;
    std::optional<std::string> error_;
};

} // namespace tessmar::ui
