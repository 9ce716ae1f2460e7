#include "GuideJob.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessmar::ui {

GuideJob::GuideJob(Done done, QObject *parent) : QObject(parent), done_(std::move(done)) {}

// A job still running keeps its own copy of the request and drawing; its
// watcher goes with this object, and what it computes is dropped.
GuideJob::~GuideJob() = default;

void GuideJob::Start(GuideRequest request) {
    const unsigned generation = ++generation_;
    pending_ = true;
    auto *watcher = new QFutureWatcher<GuideDrawing>(this);
    connect(watcher, &QFutureWatcher<GuideDrawing>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        if (generation != generation_) return; // a newer job has been started
        pending_ = false;
        done_(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run([request = std::move(request)] { return ComputeGuides(request); }));
}

void GuideJob::Forget() {
    ++generation_;
    pending_ = false;
}

void GuideJob::WaitUntilDone() const {
    while (pending_)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace tessmar::ui
