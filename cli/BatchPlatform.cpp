#include "BatchPlatform.h"

#include <algorithm>
#include <cstdio>

#include "CliText.h"
#include "Messages.h"

namespace tessmar::cli {

namespace {
// A sweep shorter than this shows no progress bar at all.
constexpr auto kProgressDelay = std::chrono::milliseconds(300);
constexpr int kBarWidth = 40;
} // namespace

void BatchPlatform::ShowProgress() {
    start_ = std::chrono::steady_clock::now();
    shown_ = true;
    drawn_ = false;
    lastPercent_ = -1;
}

void BatchPlatform::SetProgressPosition(int position) {
    if (!showProgress_ || !shown_ || progressMax_ <= 0) return;
    if (!drawn_ && std::chrono::steady_clock::now() - start_ < kProgressDelay) return;
    const long long clamped = std::min<long long>(std::max(position, 0), progressMax_);
    const int percent = static_cast<int>(clamped * 100 / progressMax_);
    if (percent == lastPercent_) return;
    lastPercent_ = percent;
    drawn_ = true;
    const int filled = percent * kBarWidth / 100;
    std::fprintf(stderr, "\r[%s%s] %3d%%",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kBarWidth - filled), ' ').c_str(), percent);
    std::fflush(stderr);
}

void BatchPlatform::HideProgress() {
    if (drawn_) {
        std::fprintf(stderr, "\r%*s\r", kBarWidth + 8, "");
        std::fflush(stderr);
    }
    drawn_ = false;
    shown_ = false;
}

std::string BatchPlatform::ShownLastMessage(const std::string &otherwise) const {
    if (lastMessageText) return Shown(*lastMessageText);
    // A box of a plain text: a classic message or an error's own text.
    if (lastMessage) return Shown(MessageText{msg::kContext, lastMessage->c_str(), {}});
    return otherwise;
}

} // namespace tessmar::cli
