#pragma once

#include "engine/LifeToken.h"
#include "engine/TweenValue.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// What a tween animates: a value reached through a getter and setter, or a part of a scene
// object's transform (written directly, so thousands of moving objects stay cheap).
enum class TweenProperty {
    Custom,
    LocalPosition,
    Position,
    LocalScale,
    LocalRotation,
    LocalEulerAngles,
    PunchLocalPosition,
    PunchLocalScale,
};

struct TweenTrack {
    TweenProperty Property = TweenProperty::Custom;
    TweenValueKind Kind = TweenValueKind::Linear;
    // The object of the transform properties, and whether it still exists.
    GameObject* Object = nullptr;
    LifeToken ObjectLife = LifeToken::Forever();
    // The custom property.
    std::function<TweenValue()> Get;
    std::function<void(const TweenValue&)> Set;

    TweenValue Start{0.0};
    // The end value; the offset from the start for a relative tween; the strength of a punch.
    TweenValue End{0.0};
    bool Relative = false;
    // A From tween fixed its start when it was set up; it is not read again.
    bool StartFixed = false;
    // Relative euler turns go from this rotation (so turns of several full circles work).
    glm::dquat StartRotation{1.0, 0.0, 0.0, 0.0};
    // Punches: how many times the value swings through its rest, and how far it swings back
    // past the rest (0: never, 1: as far as the punch).
    int Swings = 1;
    double Elasticity = 1.0;
};

// The tween begins: reads the start value and resolves a relative end.
void BeginTrack(TweenTrack& track);
// Writes the value at eased progress k (0 = start, 1 = end).
void ApplyTrack(const TweenTrack& track, double k);
// Turns the track around: it will run from its end (or from the current value plus the end, when
// relative) back to the current value, and shows its new start at once. False for punches,
// which have no meaningful reverse.
bool ReverseTrack(TweenTrack& track, bool relative);

} // namespace engine
