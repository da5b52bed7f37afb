#pragma once

#include <functional>

// Where the construction page's rewarded videos come from. The native side (or its desktop stand-in)
// installs its video source; until one is installed no video is ever ready, so reward buttons fall
// back to the short notice. The reward runs only when a video was watched to the end.
class RewardVideo {
public:
    struct Source {
        std::function<bool()> IsReady;
        std::function<void(std::function<void()> reward)> Show;
    };

    static void SetSource(Source source);
    static bool IsShowVideo();
    static void ShowVideo(std::function<void()> reward);
};
