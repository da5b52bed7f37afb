#pragma once

#include "engine/Ease.h"
#include "engine/LifeToken.h"
#include "engine/Tween.h"
#include "engine/TweenTrack.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace engine::detail {

struct TweenCallbacks {
    std::function<void()> OnStart;
    std::function<void()> OnUpdate;
    std::function<void()> OnStepComplete;
    std::function<void()> OnComplete;
    std::function<void()> OnKill;
};

// A tween or a callback placed on a sequence's time line.
struct SequenceEntry {
    static constexpr std::uint32_t NoChild = std::numeric_limits<std::uint32_t>::max();
    double At = 0.0;
    std::uint32_t Child = NoChild;
    std::function<void()> Callback;
};

// One tween (or sequence) of the runner's pool.
struct TweenSlot {
    // 0 while the slot is free.
    std::uint64_t Serial = 0;
    bool Killed = false;
    bool Started = false;
    bool Paused = false;
    // Played by a sequence rather than by the runner.
    bool Nested = false;
    bool IsSequence = false;

    double Duration = 0.0;
    double Delay = 0.0;
    // -1: forever.
    int Loops = 1;
    LoopType Loop = LoopType::Restart;
    engine::Ease Ease = engine::Ease::OutQuad;
    double TimeScale = 1.0;
    bool IgnoreTimeScale = false;
    // Where the tween is on its own time line: delay, then the rounds one after another.
    double Position = 0.0;

    const GameObject* Target = nullptr;
    LifeToken TargetLife = LifeToken::Forever();
    const Component* Owner = nullptr;
    LifeToken OwnerLife = LifeToken::Forever();

    TweenTrack Track;

    // Sequences: the time line in order of start, where the last addition started, the round
    // being played (-1 before the first) and the played position within it (-1 before anything).
    std::vector<SequenceEntry> Entries;
    double LastPlacedAt = 0.0;
    std::int64_t Round = -1;
    double Cursor = -1.0;

    TweenCallbacks Callbacks;

    bool BindingAlive() const {
        return TargetLife.IsAlive() && OwnerLife.IsAlive() && Track.ObjectLife.IsAlive();
    }
    bool LoopsForever() const { return Loops < 0; }
    // The length of the whole time line, delay included.
    double Span() const {
        return LoopsForever() ? std::numeric_limits<double>::infinity() : Delay + Duration * Loops;
    }
};

} // namespace engine::detail
