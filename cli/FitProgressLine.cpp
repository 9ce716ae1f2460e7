#include "FitProgressLine.h"

#include "CliText.h"

#include <cstdio>
#include <string>

namespace tessmar::cli {

namespace {
// A fit shorter than this shows no progress at all.
constexpr auto kProgressDelay = std::chrono::milliseconds(300);
constexpr int kLineWidth = 60;
} // namespace

FitProgressLine::FitProgressLine(bool shown)
    : shown_(shown), start_(std::chrono::steady_clock::now()) {}

FitProgressLine::~FitProgressLine() {
    if (drawn_) {
        std::fprintf(stderr, "\r%*s\r", kLineWidth, "");
        std::fflush(stderr);
    }
}

void FitProgressLine::Follow(physics::FitRequest &request) {
    if (!shown_) return;
    request.progress = [this](const physics::FitProgress &p) {
        iteration_ = p.iteration;
        lastPercent_ = -1;
    };
    request.pointsProgress = [this](std::size_t done, std::size_t points) { Draw(done, points); };
}

void FitProgressLine::Draw(std::size_t done, std::size_t points) {
    if (!drawn_ && std::chrono::steady_clock::now() - start_ < kProgressDelay) return;
    const int percent = static_cast<int>(done * 100 / (points ? points : 1));
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    drawn_ = true;
    const std::string stage = iteration_ == 0
                                  ? CliText(QT_TRANSLATE_NOOP("tessmar-cli", "start"))
                                  : CliText(QT_TRANSLATE_NOOP("tessmar-cli", "iteration %1"),
                                            {std::to_string(iteration_ + 1)});
    char share[8];
    std::snprintf(share, sizeof share, "%3d", percent);
    const std::string line = CliText(QT_TRANSLATE_NOOP("tessmar-cli", "fit: %1, %2 % of %3 points"),
                                     {stage, share, std::to_string(points)});
    std::fprintf(stderr, "\r%s   ", line.c_str());
    std::fflush(stderr);
}

} // namespace tessmar::cli
