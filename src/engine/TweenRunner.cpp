/*
 * Owns the pool of tweens and moves them with the frame clock. m_Slots holds their state,
 * m_Running the indices to step and m_FreeSlots the indices to reuse; Find checks a handle's index
 * and serial against the pool. Ending a tween only marks its slot as killed. ReleaseEnded, run at
 * the start and end of Step, gives slots back, so an index stays good while callbacks kill or
 * create tweens. A tween inside a sequence leaves m_Running and is released through the entries of
 * that sequence.
 */
#include "engine/TweenRunner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {
TweenRunner* s_Installed = nullptr;
// Serials run across engines, so a handle kept past its engine never names a newer tween.
std::uint64_t s_NextSerial = 1;
} // namespace

TweenRunner& TweenRunner::Install() {
    if (s_Installed != nullptr) {
        return *s_Installed;
    }
    GameObject* host = GameObject::Create(ObjectName);
    Engine::Get().DontDestroyOnLoad(host);
    return *host->AddComponent<TweenRunner>();
}

TweenRunner* TweenRunner::Installed() {
    return s_Installed;
}

TweenRunner::~TweenRunner() {
    // Cleared only while it still points here, so a late destructor cannot drop a newer runner.
    // m_Registered keeps the system from being removed a second time after OnDestroy.
    if (s_Installed == this) {
        s_Installed = nullptr;
    }
    if (m_Registered && Engine::Exists()) {
        Engine::Get().RemoveSystem(this);
    }
}

void TweenRunner::Awake() {
    s_Installed = this;
    Engine::Get().AddSystem(FrameSystem::Phase::AfterUpdate, this);
    m_Registered = true;
}

void TweenRunner::OnDestroy() {
    Engine::Get().RemoveSystem(this);
    m_Registered = false;
    // The engine (or at least its persistent scene) is going away: nothing is left to animate
    // and nothing a callback could touch is safe any more.
    for (auto& slot : m_Slots) {
        // Marked directly and not through End, so no OnKill is called; Find then returns null for
        // these tweens.
        slot.Killed = true;
    }
    if (s_Installed == this) {
        s_Installed = nullptr;
    }
}

std::uint32_t TweenRunner::Allocate() {
    std::uint32_t index;
    if (!m_FreeSlots.empty()) {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        // Fire keeps a slot reference while a callback runs, and that callback may create tweens,
        // so m_Slots must be a container that can grow without moving its elements.
        m_Slots.emplace_back();
    }
    Slot(index).Serial = s_NextSerial++;
    m_Running.push_back(index);
    return index;
}

detail::TweenId TweenRunner::CreateTween(TweenTrack track, double duration) {
    const std::uint32_t index = Allocate();
    detail::TweenSlot& slot = Slot(index);
    slot.Track = std::move(track);
    slot.Duration = std::max(0.0, duration);
    if (slot.Track.Object != nullptr) {
        slot.Target = slot.Track.Object;
        slot.TargetLife = slot.Track.ObjectLife;
    }
    return {index, slot.Serial};
}

detail::TweenId TweenRunner::CreateSequence() {
    const std::uint32_t index = Allocate();
    detail::TweenSlot& slot = Slot(index);
    slot.IsSequence = true;
    slot.Ease = Ease::Linear;
    return {index, slot.Serial};
}

detail::TweenSlot* TweenRunner::Find(detail::TweenId id) {
    // Serial 0 belongs to the empty handle, as real serials start at 1. The serial also tells
    // reused slots apart: {3, 7} names nothing once slot 3 has been taken again with serial 12.
    if (id.Serial == 0 || id.Index >= m_Slots.size()) {
        return nullptr;
    }
    detail::TweenSlot& slot = Slot(id.Index);
    return slot.Serial == id.Serial && !slot.Killed ? &slot : nullptr;
}

detail::TweenSlot* TweenRunner::EditableSequence(detail::TweenId id) {
    detail::TweenSlot* sequence = Find(id);
    if (sequence == nullptr || !sequence->IsSequence) {
        LogWarning("tween sequence: the sequence has ended; nothing added");
        return nullptr;
    }
    // A nested sequence is locked because its span has already been counted in the outer one.
    if (sequence->Started || sequence->Nested) {
        LogWarning(
            "tween sequence: a sequence that plays or sits in another one cannot change; nothing added");
        return nullptr;
    }
    return sequence;
}

void TweenRunner::Place(detail::TweenSlot& sequence, detail::SequenceEntry entry, double length) {
    const double at = entry.At;
    // Equal times go after those already there, so entries at the same time keep the order they
    // were added in: with entries at 0, 1 and 2, a new one at 1 lands just before 2.
    auto position =
        std::upper_bound(sequence.Entries.begin(), sequence.Entries.end(), at,
                         [](double when, const detail::SequenceEntry& placed) { return when < placed.At; });
    sequence.Entries.insert(position, std::move(entry));
    sequence.Duration = std::max(sequence.Duration, at + length);
    sequence.LastPlacedAt = at;
}

bool TweenRunner::Nest(detail::TweenId sequenceId, detail::TweenId childId, double at) {
    detail::TweenSlot* sequence = EditableSequence(sequenceId);
    if (sequence == nullptr) {
        return false;
    }
    detail::TweenSlot* child = Find(childId);
    // Longer cycles cannot form either: once A sits in B it is nested, and EditableSequence
    // refuses to add B to A.
    if (child == nullptr || child == sequence) {
        LogWarning("tween sequence: the tween has ended or is the sequence itself; nothing added");
        return false;
    }
    if (child->Started || child->Nested) {
        LogWarning("tween sequence: a tween that already plays or sits in a sequence cannot be added");
        return false;
    }
    if (child->LoopsForever()) {
        LogWarning("tween sequence: a tween looping forever plays one round inside a sequence");
        // Must come before Span is read below, since endless rounds have no finite length to
        // place.
        child->Loops = 1;
    }
    child->Nested = true;
    // Makes the next ReleaseEnded take the child out of m_Running, although nothing has ended.
    m_HasEnded = true;
    Place(*sequence, {at, childId.Index, {}}, child->Span());
    return true;
}

bool TweenRunner::AddCallback(detail::TweenId sequenceId, double at, std::function<void()> callback) {
    detail::TweenSlot* sequence = EditableSequence(sequenceId);
    if (sequence == nullptr) {
        return false;
    }
    Place(*sequence, {at, detail::SequenceEntry::NoChild, std::move(callback)}, 0.0);
    return true;
}

bool TweenRunner::AddInterval(detail::TweenId sequenceId, double seconds) {
    detail::TweenSlot* sequence = EditableSequence(sequenceId);
    if (sequence == nullptr) {
        return false;
    }
    // Taken before the end moves: with a Duration of 2 and an interval of 3, LastPlacedAt becomes
    // 2 and Duration 5.
    sequence->LastPlacedAt = sequence->Duration;
    sequence->Duration += std::max(0.0, seconds);
    return true;
}

void TweenRunner::Kill(detail::TweenId id, bool complete) {
    if (Find(id) != nullptr) {
        Kill(id.Index, complete);
    }
}

void TweenRunner::Kill(std::uint32_t index, bool complete) {
    if (!Slot(index).BindingAlive()) {
        End(index, false);
        return;
    }
    if (complete) {
        if (Slot(index).Nested) {
            LogWarning("tween: a tween inside a sequence completes with its sequence; killed where it is");
        } else {
            CompleteNow(index);
        }
    }
    // A callback run while completing may already have ended the tween.
    if (!Slot(index).Killed) {
        End(index, true);
    }
}

std::size_t TweenRunner::KillAll(const std::function<bool(const detail::TweenSlot&)>& matches,
                                 bool complete) {
    std::size_t killed = 0;
    // Completing may start new tweens; those are not looked at.
    const std::size_t count = m_Running.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by position each time, because completing may append to m_Running and invalidate
        // iterators.
        const std::uint32_t index = m_Running[i];
        const detail::TweenSlot& slot = Slot(index);
        if (!slot.Killed && !slot.Nested && matches(slot)) {
            Kill(index, complete);
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Running.begin(), m_Running.end(), [this](std::uint32_t index) {
            return !m_Slots[index].Killed && !m_Slots[index].Nested;
        }));
}

void TweenRunner::End(std::uint32_t index, bool callOnKill) {
    detail::TweenSlot& slot = Slot(index);
    if (slot.Killed) {
        return;
    }
    // Set before anything is called, so a callback that kills this tween again returns at once.
    // The children end next, which puts their OnKill before the one of the sequence.
    slot.Killed = true;
    m_HasEnded = true;
    for (const auto& entry : slot.Entries) {
        if (entry.Child != detail::SequenceEntry::NoChild) {
            End(entry.Child, callOnKill);
        }
    }
    if (callOnKill && slot.Callbacks.OnKill) {
        std::function<void()> onKill = std::move(slot.Callbacks.OnKill);
        slot.Callbacks.OnKill = nullptr;
        onKill();
    }
}

bool TweenRunner::Fire(std::uint32_t index, Callback callback) {
    detail::TweenSlot& slot = Slot(index);
    if (slot.Killed) {
        return false;
    }
    std::function<void()>& stored = slot.Callbacks.*callback;
    if (stored) {
        // Called from a local so the callback may replace itself or kill its tween safely.
        std::function<void()> call = std::move(stored);
        stored = nullptr;
        call();
        // Put back for the next round, unless the callback stored a new function or killed the
        // tween.
        if (!slot.Killed && !stored) {
            stored = std::move(call);
        }
    }
    if (slot.Killed) {
        return false;
    }
    // The callback may have destroyed the target or owner. False tells the caller to stop working
    // on this tween.
    if (!slot.BindingAlive()) {
        End(index, false);
        return false;
    }
    return true;
}

void TweenRunner::Step(const FrameClock& clock) {
    ReleaseEnded();
    // Tweens made during this loop start playing next frame.
    const std::size_t count = m_Running.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = m_Running[i];
        detail::TweenSlot& slot = Slot(index);
        if (slot.Killed || slot.Nested) {
            continue;
        }
        // Checked before Paused, so a paused tween is still dropped once its target is gone.
        if (!slot.BindingAlive()) {
            End(index, false);
            continue;
        }
        if (slot.Paused) {
            continue;
        }
        const double delta =
            (slot.IgnoreTimeScale ? clock.UnscaledDeltaTime : clock.DeltaTime) * slot.TimeScale;
        if (MoveTo(index, slot.Position + delta, true)) {
            // End does nothing if a callback during MoveTo has already killed the tween.
            End(index, true);
        }
    }
    ReleaseEnded();
}

void TweenRunner::ReleaseEnded() {
    if (!m_HasEnded) {
        return;
    }
    m_HasEnded = false;
    m_Ended.clear();
    std::erase_if(m_Running, [this](std::uint32_t index) {
        const detail::TweenSlot& slot = Slot(index);
        // Tweens inside a sequence leave the list when they are added and go with the sequence.
        if (slot.Nested) {
            // Tested before Killed: a child killed on its own must not be freed while an entry of
            // its sequence still holds its index.
            return true;
        }
        if (slot.Killed) {
            m_Ended.push_back(index);
            return true;
        }
        return false;
    });
    for (std::uint32_t index : m_Ended) {
        Release(index);
    }
}

void TweenRunner::Release(std::uint32_t index) {
    // Children go first, as resetting the slot also wipes the entries that name them.
    for (const auto& entry : Slot(index).Entries) {
        if (entry.Child != detail::SequenceEntry::NoChild) {
            Release(entry.Child);
        }
    }
    Slot(index) = detail::TweenSlot{};
    m_FreeSlots.push_back(index);
}

} // namespace engine
