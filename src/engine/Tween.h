#pragma once

#include "engine/Ease.h"
#include "engine/TweenValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <type_traits>

namespace engine {

class Component;
class GameObject;
class Tween;
class TweenSequence;
struct TweenTrack;
enum class TweenProperty;

// How a looping tween starts its next round: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

namespace detail {

// Names a tween in the runner's pool. A handle whose tween ended names nothing (serials are
// never reused), so keeping one around is always safe.
struct TweenId {
    std::uint32_t Index = 0;
    std::uint64_t Serial = 0;
};

struct TweenSlot;

// The settings and controls shared by tweens and sequences. Setters return the handle so they
// chain; on a handle whose tween ended they do nothing.
template <typename Self>
class TweenControls {
public:
    Self& SetEase(Ease ease);
    // Waits this long before starting; the start value is read when the wait ends.
    Self& SetDelay(float seconds);
    // Plays `loops` rounds in all (-1: forever).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on real time, unaffected by the game's time scale.
    Self& SetUpdate(bool ignoreTimeScale);
    // Plays this tween faster (above 1) or slower.
    Self& SetTimeScale(float scale);
    // Binds the tween to an object or a component: once it is destroyed the tween is dropped
    // at its next step without calling anything. A tween of an object's transform is bound to
    // that object already; bind a getter/setter tween to whatever its functions touch.
    Self& SetTarget(const GameObject* target);
    Self& SetOwner(const Component* owner);

    Self& OnStart(std::function<void()> callback);
    // After every change of the value.
    Self& OnUpdate(std::function<void()> callback);
    // At the end of every round of a looping tween (and of the only round of the others).
    Self& OnStepComplete(std::function<void()> callback);
    Self& OnComplete(std::function<void()> callback);
    // When the tween ends for any reason except the loss of its target or owner.
    Self& OnKill(std::function<void()> callback);

    // Stops the tween where it is, or first jumps to its end (calling what that jump passes,
    // OnComplete included). A tween looping forever completes the round it is in.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;
    // True until the tween completes or is killed.
    bool IsActive() const;
    bool IsPlaying() const;

protected:
    TweenControls() = default;
    explicit TweenControls(detail::TweenId id) : m_Id(id) {}
    TweenSlot* Slot() const;
    Self& This() { return static_cast<Self&>(*this); }

    detail::TweenId m_Id;
};

} // namespace detail

// A handle to a running tween. Tweens start playing in the frame they are made (in the
// after-update phase) and are stepped by the engine's tween runner until they end.
//
//   Tween::Scale(panel, 1.0f, 0.5f).SetEase(Ease::OutBounce).OnComplete([this] { Ready(); });
//
// Unless given one, a tween eases with Ease::OutQuad.
class Tween : public detail::TweenControls<Tween> {
public:
    // No tween.
    Tween() = default;

    // Any value through a getter and a setter: float, double, int, glm::vec2/vec3/vec4 (colours)
    // and glm::quat (turned along the shortest arc).
    template <Tweenable T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, const T& end, float duration) {
        using Traits = TweenValueTraits<T>;
        return ToValue(
            Traits::Kind, [get = std::move(getter)] { return Traits::Pack(get()); },
            [set = std::move(setter)](const TweenValue& value) { set(Traits::Unpack(value)); },
            Traits::Pack(end), duration);
    }

    // Shortcuts for the transform of a scene object (bound to that object).
    static Tween LocalMove(GameObject* object, const glm::vec3& position, float duration);
    static Tween Move(GameObject* object, const glm::vec3& worldPosition, float duration);
    static Tween Scale(GameObject* object, const glm::vec3& scale, float duration);
    static Tween Scale(GameObject* object, float scale, float duration);
    // Turns through the angles (degrees) in full, so -1080 about y is three whole turns. Relative
    // turns go from the current rotation about the parent's axes.
    static Tween LocalRotate(GameObject* object, const glm::vec3& eulerDegrees, float duration);
    static Tween LocalRotate(GameObject* object, const glm::quat& rotation, float duration);
    // Knocks the scale (or position) by `punch` and lets it swing back to where it was, through
    // vibrato swings per second; elasticity 0..1 is how far it swings past its rest.
    static Tween PunchScale(GameObject* object, const glm::vec3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(GameObject* object, const glm::vec3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);

    // Kills every tween bound to the target (or owner); returns how many. Tweens inside a
    // sequence go with their sequence.
    static std::size_t KillAll(const GameObject* target, bool complete = false);
    static std::size_t KillAll(const Component* owner, bool complete = false);
    // Tweens and sequences running in the engine (not counting those inside sequences).
    static std::size_t RunningCount();

    // The end value is an offset from the start value (the start rotation, turned).
    Tween& SetRelative(bool relative = true);
    // Runs from the given end value (or the current value plus it) to the current value, and
    // shows the new start at once.
    Tween& From(bool relative = false);

private:
    friend class TweenSequence;
    explicit Tween(detail::TweenId id) : TweenControls(id) {}
    static Tween Launch(TweenTrack track, float duration);
    static Tween Animate(GameObject* object, TweenProperty property, TweenValueKind kind,
                         const TweenValue& end, float duration);
    static Tween Punch(GameObject* object, TweenProperty property, const glm::vec3& punch, float duration,
                       int vibrato, float elasticity);
    static Tween ToValue(TweenValueKind kind, std::function<TweenValue()> getter,
                         std::function<void(const TweenValue&)> setter, const TweenValue& end,
                         float duration);
};

// Tweens and callbacks laid out on one time line and played as one tween. Put tweens in right
// after making them, before they run; a sequence is laid out before its first frame.
//
//   TweenSequence::Create().Append(Tween::Scale(banner, 1.0f, 0.25f)).AppendInterval(3.0f)
//       .Append(Tween::Scale(banner, 0.0f, 0.25f)).AppendCallback([banner] { banner->SetActive(false); });
//
// A sequence eases its whole time line (linear unless told otherwise). Its tweens read their
// start values when the time line reaches them; callbacks run when it passes them going forward.
class TweenSequence : public detail::TweenControls<TweenSequence> {
public:
    TweenSequence() = default;
    static TweenSequence Create();

    // At the end of the time line.
    TweenSequence& Append(const Tween& tween);
    // At the start of the last thing added.
    TweenSequence& Join(const Tween& tween);
    TweenSequence& Insert(float at, const Tween& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

    // A sequence can go into another sequence, or be kept as a plain tween handle.
    operator Tween() const { return Tween(m_Id); }

private:
    explicit TweenSequence(detail::TweenId id) : TweenControls(id) {}
    TweenSequence& Place(double at, const Tween& tween);
    TweenSequence& PlaceCallback(double at, std::function<void()> callback);
};

} // namespace engine
