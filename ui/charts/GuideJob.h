// Computes the guides of the held results (ResultGuides.h) on a thread of
// the pool, so that the window answers while the engine works; the drawing
// is handed over on the interface thread. A job started later supersedes
// any earlier: only the result of the last one started is handed over (a
// sweep, a load or Clear that follows makes the one before stale).
#pragma once

#include <QObject>
#include <functional>

#include "ResultGuides.h"

namespace tessmar::ui {

class GuideJob : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(const GuideDrawing &)>;
    GuideJob(Done done, QObject *parent);
    ~GuideJob() override;

    void Start(GuideRequest request);
    // The job under way, if any, is forgotten: its result is not handed over.
    void Forget();
    // A job has been started and its drawing not handed over yet.
    bool pending() const { return pending_; }
    // Runs the event loop until no job is pending: for what drives the
    // window from code (the tests, the screenshots, the benchmarks).
    void WaitUntilDone() const;

  private:
    Done done_;
    unsigned generation_ = 0;
    bool pending_ = false;
};

} // namespace tessmar::ui
