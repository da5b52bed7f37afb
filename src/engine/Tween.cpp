/*
 * Makes tweens and sequences and changes them through small handles. A factory fills a track and
 * passes it to the tween runner, which is created on first use, owns the state and hands back an
 * id. Setters and controls look that id up on each call, so a chain of them runs without effect on
 * an ended tween or on the empty handle returned after an error. A tween's delay and loops must be
 * set before it is added to a sequence, because its length is counted at that moment.
 */
#include "engine/Tween.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TweenRunner.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace detail {

template <typename Self>
TweenSlot* TweenControls<Self>::Slot() const {
    // Only looks for a runner and never creates one. Use the returned pointer at once and do not
    // keep it, since the slot is reused for other tweens after this one ends.
    TweenRunner* runner = TweenRunner::Installed();
    return runner != nullptr ? runner->Find(m_Id) : nullptr;
}

namespace {
// Timing that lays out a time line cannot change under a tween that plays or sits in a sequence.
bool TimingIsOpen(const TweenSlot& slot, const char* setting) {
    if (slot.Started || slot.Nested) {
        LogWarning(Concat("tween: ", setting, " cannot change once the tween plays or sits in a sequence"));
        return false;
    }
    return true;
}
} // namespace

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
    if (TweenSlot* slot = Slot()) {
        slot->Ease = ease;
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (TweenSlot* slot = Slot(); slot && TimingIsOpen(*slot, "the delay")) {
        slot->Delay = std::max(0.0f, seconds);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (TweenSlot* slot = Slot(); slot && TimingIsOpen(*slot, "the loops")) {
        // Any negative count means forever and 0 is raised to one round: -5 gives -1, 0 gives 1
        // and 3 stays 3.
        slot->Loops = loops < 0 ? -1 : std::max(1, loops);
        slot->Loop = type;
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetUpdate(bool ignoreTimeScale) {
    if (TweenSlot* slot = Slot()) {
        slot->IgnoreTimeScale = ignoreTimeScale;
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetTimeScale(float scale) {
    if (TweenSlot* slot = Slot()) {
        // At 0 the tween gets no time in a step and holds its position without being paused.
        slot->TimeScale = std::max(0.0f, scale);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetTarget(const GameObject* target) {
    if (TweenSlot* slot = Slot()) {
        // Replaces the binding a transform tween got from its own object. KillAll compares this
        // pointer, so from now on it finds the tween by the new target and not by the object it
        // moves.
        slot->Target = target;
        slot->TargetLife = target != nullptr ? target->Life() : LifeToken::Forever();
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::SetOwner(const Component* owner) {
    if (TweenSlot* slot = Slot()) {
        slot->Owner = owner;
        slot->OwnerLife = owner != nullptr ? owner->Life() : LifeToken::Forever();
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        slot->Callbacks.OnStart = std::move(callback);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        slot->Callbacks.OnUpdate = std::move(callback);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        slot->Callbacks.OnStepComplete = std::move(callback);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        slot->Callbacks.OnComplete = std::move(callback);
    }
    return This();
}

template <typename Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) {
        slot->Callbacks.OnKill = std::move(callback);
    }
    return This();
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (TweenRunner* runner = TweenRunner::Installed()) {
        runner->Kill(m_Id, complete);
    }
}

template <typename Self>
void TweenControls<Self>::Pause() const {
    if (TweenSlot* slot = Slot()) {
        slot->Paused = true;
    }
}

template <typename Self>
void TweenControls<Self>::Play() const {
    if (TweenSlot* slot = Slot()) {
        slot->Paused = false;
    }
}

template <typename Self>
bool TweenControls<Self>::IsActive() const {
    return Slot() != nullptr;
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenSlot* slot = Slot();
    // Only the pause is checked, so a tween that has not had its first step yet counts as playing
    // too.
    return slot != nullptr && !slot->Paused;
}

// The member functions are defined in this source file, so other files can link only to the handle
// types instantiated here; a new handle type needs its own line.
template class TweenControls<Tween>;
template class TweenControls<TweenSequence>;

} // namespace detail

namespace {

// The object is dereferenced here, so callers check it for null first.
TweenTrack ObjectTrack(GameObject* object, TweenProperty property, TweenValueKind kind,
                       const TweenValue& end) {
    TweenTrack track;
    track.Property = property;
    track.Kind = kind;
    track.Object = object;
    track.ObjectLife = object->Life();
    track.End = end;
    return track;
}

using Vec3 = TweenValueTraits<glm::vec3>;

} // namespace

Tween Tween::Launch(TweenTrack track, float duration) {
    return Tween(TweenRunner::Install().CreateTween(std::move(track), duration));
}

Tween Tween::Animate(GameObject* object, TweenProperty property, TweenValueKind kind, const TweenValue& end,
                     float duration) {
    if (object == nullptr || object->IsDestroyed()) {
        LogError("tween: no object to animate; no tween made");
        return {};
    }
    return Launch(ObjectTrack(object, property, kind, end), duration);
}

Tween Tween::ToValue(TweenValueKind kind, std::function<TweenValue()> getter,
                     std::function<void(const TweenValue&)> setter, const TweenValue& end, float duration) {
    if (!getter || !setter) {
        LogError("tween: a value tween needs both a getter and a setter; no tween made");
        return {};
    }
    // This track names no object, so CreateTween sets no target and KillAll cannot find the tween
    // until SetTarget or SetOwner names one.
    TweenTrack track;
    track.Kind = kind;
    track.Get = std::move(getter);
    track.Set = std::move(setter);
    track.End = end;
    return Launch(std::move(track), duration);
}

Tween Tween::LocalMove(GameObject* object, const glm::vec3& position, float duration) {
    return Animate(object, TweenProperty::LocalPosition, TweenValueKind::Linear, Vec3::Pack(position),
                   duration);
}

Tween Tween::Move(GameObject* object, const glm::vec3& worldPosition, float duration) {
    return Animate(object, TweenProperty::Position, TweenValueKind::Linear, Vec3::Pack(worldPosition),
                   duration);
}

Tween Tween::Scale(GameObject* object, const glm::vec3& scale, float duration) {
    return Animate(object, TweenProperty::LocalScale, TweenValueKind::Linear, Vec3::Pack(scale), duration);
}

Tween Tween::Scale(GameObject* object, float scale, float duration) {
    return Scale(object, glm::vec3(scale), duration);
}

Tween Tween::LocalRotate(GameObject* object, const glm::vec3& eulerDegrees, float duration) {
    // The angles travel as three plain numbers. As a quaternion, a target of -1080 degrees would
    // be the same as no turn at all.
    return Animate(object, TweenProperty::LocalEulerAngles, TweenValueKind::Linear, Vec3::Pack(eulerDegrees),
                   duration);
}

Tween Tween::LocalRotate(GameObject* object, const glm::quat& rotation, float duration) {
    return Animate(object, TweenProperty::LocalRotation, TweenValueKind::Rotation,
                   TweenValueTraits<glm::quat>::Pack(rotation), duration);
}

Tween Tween::Punch(GameObject* object, TweenProperty property, const glm::vec3& punch, float duration,
                   int vibrato, float elasticity) {
    if (object == nullptr || object->IsDestroyed()) {
        LogError("tween: no object to punch; no tween made");
        return {};
    }
    TweenTrack track = ObjectTrack(object, property, TweenValueKind::Linear, Vec3::Pack(punch));
    // Each factor is clamped on its own, since two negative values would multiply to a positive
    // count. With vibrato 10, 0.25 seconds gives 2.5, which lround takes to 3 swings; a product
    // that rounds to 0 still gives 1.
    track.Swings =
        std::max(1, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
    track.Elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Launch(std::move(track), duration);
}

Tween Tween::PunchScale(GameObject* object, const glm::vec3& punch, float duration, int vibrato,
                        float elasticity) {
    return Punch(object, TweenProperty::PunchLocalScale, punch, duration, vibrato, elasticity);
}

Tween Tween::PunchPosition(GameObject* object, const glm::vec3& punch, float duration, int vibrato,
                           float elasticity) {
    return Punch(object, TweenProperty::PunchLocalPosition, punch, duration, vibrato, elasticity);
}

std::size_t Tween::KillAll(const GameObject* target, bool complete) {
    TweenRunner* runner = TweenRunner::Installed();
    // A null target would otherwise match every tween whose Target is null and kill them together.
    if (target == nullptr || runner == nullptr) {
        return 0;
    }
    return runner->KillAll([target](const detail::TweenSlot& slot) { return slot.Target == target; },
                           complete);
}

std::size_t Tween::KillAll(const Component* owner, bool complete) {
    TweenRunner* runner = TweenRunner::Installed();
    if (owner == nullptr || runner == nullptr) {
        return 0;
    }
    return runner->KillAll([owner](const detail::TweenSlot& slot) { return slot.Owner == owner; }, complete);
}

std::size_t Tween::RunningCount() {
    TweenRunner* runner = TweenRunner::Installed();
    return runner != nullptr ? runner->RunningCount() : 0;
}

Tween& Tween::SetRelative(bool relative) {
    detail::TweenSlot* slot = Slot();
    if (slot == nullptr) {
        return *this;
    }
    if (slot->Started || slot->Track.StartFixed) {
        LogWarning("tween: SetRelative comes too late once the tween plays or was turned around by From");
    } else {
        slot->Track.Relative = relative;
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    detail::TweenSlot* slot = Slot();
    // The new start is shown right away and not at the first step, so a tween with a dead binding
    // is turned away before ReverseTrack runs.
    if (slot == nullptr || !slot->BindingAlive()) {
        return *this;
    }
    if (slot->Started || slot->IsSequence) {
        LogWarning("tween: From applies to a tween that has not started playing");
    } else if (!ReverseTrack(slot->Track, relative || slot->Track.Relative)) {
        LogWarning("tween: a punch cannot run From; it plays as it is");
    }
    return *this;
}

TweenSequence TweenSequence::Create() {
    return TweenSequence(TweenRunner::Install().CreateSequence());
}

namespace {
// A sequence handle names a runner's tween; without a runner it has nothing to add to.
TweenRunner* RunnerOfSequence() {
    TweenRunner* runner = TweenRunner::Installed();
    if (runner == nullptr) {
        LogWarning("tween sequence: no tweens are running in this engine; nothing added");
    }
    return runner;
}
} // namespace

TweenSequence& TweenSequence::Place(double at, const Tween& tween) {
    if (TweenRunner* runner = RunnerOfSequence()) {
        // Once nested, the tween can still be reached by its handle, but its delay and loops are
        // locked and Step no longer moves it on its own.
        runner->Nest(m_Id, tween.m_Id, std::max(0.0, at));
    }
    return *this;
}

TweenSequence& TweenSequence::PlaceCallback(double at, std::function<void()> callback) {
    if (TweenRunner* runner = RunnerOfSequence()) {
        runner->AddCallback(m_Id, std::max(0.0, at), std::move(callback));
    }
    return *this;
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
    const detail::TweenSlot* slot = Slot();
    // Duration is the end of whatever ends last, not of the last thing added. If A takes 1 second,
    // B is appended with 0.5 and C is joined with 2, then A starts at 0, B and C at 1, and the
    // next Append at 3.
    return Place(slot != nullptr ? slot->Duration : 0.0, tween);
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
    const detail::TweenSlot* slot = Slot();
    // For an ended sequence the 0.0 does not matter, as Nest finds no sequence and adds nothing.
    return Place(slot != nullptr ? slot->LastPlacedAt : 0.0, tween);
}

TweenSequence& TweenSequence::Insert(float at, const Tween& tween) {
    // Place moves a time before 0 to 0. A time past the end is allowed and stretches the sequence,
    // leaving a gap in between.
    return Place(at, tween);
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (TweenRunner* runner = RunnerOfSequence()) {
        // A Join after an interval starts together with the interval, not after it, because
        // AddInterval records the old end as the last placed time.
        runner->AddInterval(m_Id, seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    const detail::TweenSlot* slot = Slot();
    // A callback has no length, so the end stays where it is and a following Append starts at the
    // same time.
    return PlaceCallback(slot != nullptr ? slot->Duration : 0.0, std::move(callback));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    return PlaceCallback(at, std::move(callback));
}

} // namespace engine
