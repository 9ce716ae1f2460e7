#include "FitWorker.h"

#include <QMetaObject>

#include "ErrorBox.h"

namespace tessmar::ui {

FitWorker::FitWorker(QObject *parent) : QObject(parent) {}

FitWorker::~FitWorker() {
    cancel_ = true;
    Join();
}

void FitWorker::Join() {
    if (thread_.joinable()) thread_.join();
}

void FitWorker::Start(physics::FitRequest request) {
    Join();
    cancel_ = false;
    running_ = true;
    result_.reset();
    error_.reset();
    request.cancel = &cancel_;
    request.progress = [this, hook = hook_](const physics::FitProgress &p) {
        const int iteration = p.iteration, max = p.maxIterations;
        const double chi2 = static_cast<double>(p.chi2);
        QMetaObject::invokeMethod(
            this, [this, iteration, max, chi2] { emit progressed(iteration, max, chi2); },
            Qt::QueuedConnection);
        if (hook) hook();
    };
    thread_ = std::thread([this, request = std::move(request)] {
        std::optional<physics::FitResult> result;
        const auto error = CatchError([&] { result = physics::FitModel(request); });
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result), error] {
                Join();
                result_ = result;
                error_ = error;
                running_ = false;
                emit finished();
            },
            Qt::QueuedConnection);
    });
}

} // namespace tessmar::ui
