// How a tween moves along its time line: delay, start, rounds, callbacks and, for sequences,
// the tweens and callbacks laid out on them.
#include "engine/Log.h"
#include "engine/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using detail::SequenceEntry;
using detail::TweenCallbacks;
using detail::TweenSlot;

// Sums of frame times are not exact; a tween due to end "now" must not slip by a frame.
constexpr double Epsilon = 1e-9;
// A position before anything on a time line, so that what sits at 0 is reached too.
constexpr double BeforeStart = -1.0;

// Rounds finished `elapsed` seconds after the delay.
std::int64_t RoundsDoneAt(const TweenSlot& slot, double elapsed) {
    if (elapsed + Epsilon < 0.0) {
        return 0;
    }
    if (slot.Duration <= 0.0) {
        return slot.LoopsForever() ? 1 : slot.Loops;
    }
    const auto done = static_cast<std::int64_t>(std::floor((elapsed + Epsilon) / slot.Duration));
    return slot.LoopsForever() ? done : std::min<std::int64_t>(done, slot.Loops);
}

} // namespace

void TweenRunner::Begin(std::uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (slot.Duration <= 0.0 && slot.LoopsForever()) {
        LogWarning("tween: a tween of no length cannot loop forever; it plays once");
        slot.Loops = 1;
    }
    if (!slot.IsSequence) {
        BeginTrack(slot.Track);
    }
}

bool TweenRunner::MoveTo(std::uint32_t index, double position, bool play) {
    TweenSlot& slot = Slot(index);
    position = std::clamp(position, 0.0, slot.Span());
    const double previous = slot.Position;
    slot.Position = position;
    if (position + Epsilon < slot.Delay) {
        // Sent back before its start, a tween shows its start value.
        if (slot.Started && !play) {
            Render(index, 0.0, false);
        }
        return false;
    }
    double from = previous - slot.Delay;
    if (!slot.Started) {
        slot.Started = true;
        Begin(index);
        from = BeforeStart;
        if (play && !Fire(index, &TweenCallbacks::OnStart)) {
            return false;
        }
    }
    const double elapsed = std::max(0.0, position - slot.Delay);
    if (!play) {
        Render(index, elapsed, false);
        return false;
    }
    return PlayRounds(index, from, elapsed);
}

bool TweenRunner::PlayRounds(std::uint32_t index, double from, double to) {
    TweenSlot& slot = Slot(index);
    const std::int64_t before = RoundsDoneAt(slot, from);
    const std::int64_t after = RoundsDoneAt(slot, to);
    // Every round that ends on the way is shown at its end and reported, even in a long frame.
    for (std::int64_t round = before + 1; round <= after; ++round) {
        Render(index, slot.Duration * static_cast<double>(round), true);
        if (!Fire(index, &TweenCallbacks::OnUpdate) || !Fire(index, &TweenCallbacks::OnStepComplete)) {
            return false;
        }
        if (!slot.LoopsForever() && round == slot.Loops) {
            return Fire(index, &TweenCallbacks::OnComplete);
        }
    }
    const bool endsOnRoundEnd = after > before && to <= slot.Duration * static_cast<double>(after) + Epsilon;
    if (to > from && !endsOnRoundEnd) {
        Render(index, to, true);
        Fire(index, &TweenCallbacks::OnUpdate);
    }
    return false;
}

void TweenRunner::Render(std::uint32_t index, double elapsed, bool play) {
    TweenSlot& slot = Slot(index);
    if (slot.Killed) {
        return;
    }
    std::int64_t round = slot.LoopsForever() ? 0 : slot.Loops - 1;
    double progress = 1.0;
    if (slot.Duration > 0.0) {
        // A position on the boundary of two rounds shows the end of the earlier one.
        round = std::max<std::int64_t>(
            0, static_cast<std::int64_t>(std::ceil((elapsed - Epsilon) / slot.Duration)) - 1);
        if (!slot.LoopsForever()) {
            round = std::min<std::int64_t>(round, slot.Loops - 1);
        }
        progress =
            std::clamp((elapsed - slot.Duration * static_cast<double>(round)) / slot.Duration, 0.0, 1.0);
    }
    if (slot.Loop == LoopType::Yoyo && round % 2 == 1) {
        progress = 1.0 - progress;
    }
    const double eased = EvaluateEase(slot.Ease, progress);
    if (slot.IsSequence) {
        RenderSequence(index, round, eased * slot.Duration, play);
    } else {
        ApplyTrack(slot.Track, eased);
    }
}

void TweenRunner::RenderSequence(std::uint32_t index, std::int64_t round, double at, bool play) {
    TweenSlot& slot = Slot(index);
    at = std::clamp(at, 0.0, slot.Duration);
    if (round != slot.Round) {
        if (play && round > slot.Round) {
            // A new round: a restarting sequence first puts everything back to its start; a
            // round played forwards reaches (and calls) everything again from the beginning.
            if (slot.Loop == LoopType::Restart && slot.Round >= 0) {
                MoveTimeline(index, slot.Cursor, 0.0, false);
            }
            if (slot.Loop == LoopType::Restart || round % 2 == 0) {
                slot.Cursor = BeforeStart;
            }
        }
        slot.Round = round;
    }
    MoveTimeline(index, slot.Cursor, at, play);
}

void TweenRunner::MoveTimeline(std::uint32_t index, double from, double to, bool play) {
    TweenSlot& slot = Slot(index);
    if (to < from) {
        // Backwards, later tweens go first so the earliest one's start is what remains.
        for (auto entry = slot.Entries.rbegin(); entry != slot.Entries.rend(); ++entry) {
            if (entry->Child != SequenceEntry::NoChild) {
                MoveEntry(*entry, to, false, false);
            }
        }
        slot.Cursor = to;
        return;
    }
    // Forwards in stages that end where something starts or ends, so that even a long frame
    // calls everything in the order of the time line.
    double at = from;
    while (true) {
        const double next = play ? NextTimelineEvent(slot, at, to) : to;
        PassForward(index, at, next, play);
        if (!StillPlaying(index)) {
            return;
        }
        slot.Cursor = next;
        if (next >= to) {
            return;
        }
        at = next;
    }
}

double TweenRunner::NextTimelineEvent(const TweenSlot& slot, double from, double to) const {
    double next = to;
    for (const SequenceEntry& entry : slot.Entries) {
        if (entry.At > next) {
            break;
        }
        const double end =
            entry.Child != SequenceEntry::NoChild ? entry.At + m_Slots[entry.Child].Span() : entry.At;
        for (double event : {entry.At, end}) {
            if (event > from + Epsilon && event < next) {
                next = event;
            }
        }
    }
    return next;
}

void TweenRunner::PassForward(std::uint32_t index, double from, double to, bool play) {
    // The entries cannot change once the sequence plays, and slots never move, so this holds.
    const std::vector<SequenceEntry>& entries = Slot(index).Entries;
    for (const SequenceEntry& entry : entries) {
        if (entry.At > to + Epsilon) {
            break;
        }
        if (entry.Child != SequenceEntry::NoChild) {
            MoveEntry(entry, to, true, play);
        } else if (play && entry.At > from + Epsilon && entry.Callback) {
            entry.Callback();
        }
        if (!StillPlaying(index)) {
            return;
        }
    }
}

void TweenRunner::MoveEntry(const SequenceEntry& entry, double at, bool forward, bool play) {
    TweenSlot& child = Slot(entry.Child);
    if (child.Killed || (!forward && !child.Started)) {
        return;
    }
    if (!child.BindingAlive()) {
        End(entry.Child, false);
        return;
    }
    const double target = std::clamp(at - entry.At, 0.0, child.Span());
    if (child.Started && child.Position == target) {
        return;
    }
    MoveTo(entry.Child, target, play);
}

bool TweenRunner::StillPlaying(std::uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (slot.Killed) {
        return false;
    }
    if (!slot.BindingAlive()) {
        End(index, false);
        return false;
    }
    return true;
}

void TweenRunner::CompleteNow(std::uint32_t index) {
    TweenSlot& slot = Slot(index);
    if (slot.LoopsForever()) {
        // Forever ends with the round under way.
        const double elapsed = std::max(0.0, slot.Position - slot.Delay);
        slot.Loops = slot.Duration > 0.0 ? static_cast<int>(RoundsDoneAt(slot, elapsed)) + 1 : 1;
    }
    MoveTo(index, slot.Span(), true);
}

} // namespace engine
