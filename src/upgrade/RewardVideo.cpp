/*
 * Keeps one process-wide video source in a function-local static, created on first use, and tests
 * its callbacks before calling them.
 */
#include "upgrade/RewardVideo.h"

namespace {

RewardVideo::Source& Installed() {
    static RewardVideo::Source source;
    return source;
}

} // namespace

void RewardVideo::SetSource(Source source) {
    Installed() = std::move(source);
}

bool RewardVideo::IsShowVideo() {
    return Installed().IsReady && Installed().Show && Installed().IsReady();
}

void RewardVideo::ShowVideo(std::function<void()> reward) {
    if (Installed().Show) {
        Installed().Show(std::move(reward));
    }
}
