#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/TweenSlot.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace engine {

// Steps every tween of the engine once a frame, after Update. It lives as a component on a
// hidden object of the persistent scene ("[Tweens]"), made on first use, so it goes away with
// the engine and takes its tweens along.
//
// Tweens live in a pool of slots that are reused; slots never move while the runner steps, so
// callbacks may start and kill tweens freely. Ended tweens are swept out between frames.
class TweenRunner final : public Component, public FrameSystem {
public:
    static constexpr const char* ObjectName = "[Tweens]";

    // The running engine's runner, made if there is none yet.
    static TweenRunner& Install();
    // The runner if one is installed, else null.
    static TweenRunner* Installed();

    TweenRunner() = default;
    ~TweenRunner() override;

    detail::TweenId CreateTween(TweenTrack track, double duration);
    detail::TweenId CreateSequence();
    // The slot of a tween that has not ended, or null.
    detail::TweenSlot* Find(detail::TweenId id);

    // Puts a tween on a sequence's time line at `at` seconds; false (with a log line) when it
    // cannot go there.
    bool Nest(detail::TweenId sequence, detail::TweenId child, double at);
    bool AddCallback(detail::TweenId sequence, double at, std::function<void()> callback);
    // Lengthens the sequence by an empty stretch.
    bool AddInterval(detail::TweenId sequence, double seconds);

    void Kill(detail::TweenId id, bool complete);
    std::size_t KillAll(const std::function<bool(const detail::TweenSlot&)>& matches, bool complete);
    std::size_t RunningCount() const;

    void Step(const FrameClock& clock) override;
    void Awake() override;
    void OnDestroy() override;

private:
    using Callback = std::function<void()> detail::TweenCallbacks::*;

    detail::TweenSlot& Slot(std::uint32_t index) { return m_Slots[index]; }
    std::uint32_t Allocate();
    detail::TweenSlot* EditableSequence(detail::TweenId id);
    static void Place(detail::TweenSlot& sequence, detail::SequenceEntry entry, double length);
    void Kill(std::uint32_t index, bool complete);
    // Ends a tween (and everything inside it), calling OnKill unless it lost its target.
    void End(std::uint32_t index, bool callOnKill);
    void ReleaseEnded();
    void Release(std::uint32_t index);
    // Calls one callback of a tween; false when the tween did not survive it.
    bool Fire(std::uint32_t index, Callback callback);

    // Playing along a time line (TweenTimeline.cpp). `play` moves forward calling callbacks;
    // otherwise the tween only shows the state at the new position (seeking).
    // MoveTo returns true when playing reached the tween's end.
    bool MoveTo(std::uint32_t index, double position, bool play);
    void Begin(std::uint32_t index);
    bool PlayRounds(std::uint32_t index, double from, double to);
    void Render(std::uint32_t index, double elapsed, bool play);
    void RenderSequence(std::uint32_t index, std::int64_t round, double at, bool play);
    void MoveTimeline(std::uint32_t index, double from, double to, bool play);
    double NextTimelineEvent(const detail::TweenSlot& slot, double from, double to) const;
    void PassForward(std::uint32_t index, double from, double to, bool play);
    void MoveEntry(const detail::SequenceEntry& entry, double at, bool forward, bool play);
    // False (ending it silently when its target went) once a tween must not go on.
    bool StillPlaying(std::uint32_t index);
    void CompleteNow(std::uint32_t index);

    std::deque<detail::TweenSlot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    // Tweens played by the runner itself, in the order they were made.
    std::vector<std::uint32_t> m_Running;
    std::vector<std::uint32_t> m_Ended;
    bool m_HasEnded = false;
    bool m_Registered = false;
};

} // namespace engine
