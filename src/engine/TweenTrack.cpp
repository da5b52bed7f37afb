/*
 * Reads a track's value, works out the value for a given progress and writes it, through the
 * getter and setter or straight on an object's transform. BeginTrack settles the start and end;
 * ApplyTrack then computes from those alone, so progress may jump back and forth. ReverseTrack
 * fixes both ends itself, and BeginTrack then leaves them as they are. Transform properties use
 * Object unchecked, so the caller must make sure it is alive.
 */
#include "engine/TweenTrack.h"

#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

using Vec3 = TweenValueTraits<glm::vec3>;
using Quat = TweenValueTraits<glm::quat>;

bool IsPunch(TweenProperty property) {
    return property == TweenProperty::PunchLocalPosition || property == TweenProperty::PunchLocalScale;
}

TweenValue Read(const TweenTrack& track) {
    switch (track.Property) {
    case TweenProperty::Custom:
        return track.Get();
    case TweenProperty::LocalPosition:
    case TweenProperty::PunchLocalPosition:
        return Vec3::Pack(track.Object->LocalPosition());
    case TweenProperty::Position:
        return Vec3::Pack(track.Object->Position());
    case TweenProperty::LocalScale:
    case TweenProperty::PunchLocalScale:
        return Vec3::Pack(track.Object->LocalScale());
    case TweenProperty::LocalRotation:
        return Quat::Pack(track.Object->LocalRotation());
    case TweenProperty::LocalEulerAngles:
        return Vec3::Pack(track.Object->LocalEulerAngles());
    }
    return TweenValue{0.0};
}

void Write(const TweenTrack& track, const TweenValue& value) {
    switch (track.Property) {
    case TweenProperty::Custom:
        track.Set(value);
        return;
    case TweenProperty::LocalPosition:
    case TweenProperty::PunchLocalPosition:
        track.Object->SetLocalPosition(Vec3::Unpack(value));
        return;
    case TweenProperty::Position:
        track.Object->SetPosition(Vec3::Unpack(value));
        return;
    case TweenProperty::LocalScale:
    case TweenProperty::PunchLocalScale:
        track.Object->SetLocalScale(Vec3::Unpack(value));
        return;
    case TweenProperty::LocalRotation:
        track.Object->SetLocalRotation(Quat::Unpack(value));
        return;
    case TweenProperty::LocalEulerAngles:
        track.Object->SetLocalEulerAngles(Vec3::Unpack(value));
        return;
    }
}

// How far from rest a punch is at eased progress k, as a share of its strength: a sine whose
// swings die away linearly, with the swings back past the rest scaled by the elasticity.
double PunchShare(const TweenTrack& track, double k) {
    // With Swings 3, Elasticity 0.5 and k 0.5 the sine is -1, scaled to -0.5; the fading factor
    // 0.5 makes the share -0.25.
    double swing = std::sin(std::numbers::pi * track.Swings * k);
    if (swing < 0.0) {
        swing *= track.Elasticity;
    }
    // The factor is 0 from k = 1 on, so a punch ends exactly at its start value even if the ease
    // overshoots.
    return (1.0 - std::clamp(k, 0.0, 1.0)) * swing;
}

bool IsEulerTurn(const TweenTrack& track) {
    return track.Property == TweenProperty::LocalEulerAngles && track.Relative;
}

} // namespace

void BeginTrack(TweenTrack& track) {
    if (IsEulerTurn(track)) {
        track.StartRotation = glm::dquat(track.Object->LocalRotation());
        return;
    }
    if (track.StartFixed) {
        return;
    }
    track.Start = Read(track);
    // A start of 2 and a relative end of 3 give an end of 5. A second call would add the start
    // again. A punch keeps End as its strength.
    if (track.Relative && !IsPunch(track.Property)) {
        track.End = CombineTweenValues(track.Kind, track.Start, track.End);
    }
}

void ApplyTrack(const TweenTrack& track, double k) {
    if (IsPunch(track.Property)) {
        Write(track, track.Start + track.End * PunchShare(track, k));
    } else if (IsEulerTurn(track)) {
        // The angles are scaled before they become a quaternion, which cannot hold whole circles:
        // 720 degrees at k 0.25 is a half turn.
        const glm::dvec3 turn = glm::radians(glm::dvec3(track.End) * k);
        track.Object->SetLocalRotation(glm::quat(glm::normalize(glm::dquat(turn) * track.StartRotation)));
    } else {
        Write(track, BlendTweenValues(track.Kind, track.Start, track.End, k));
    }
}

bool ReverseTrack(TweenTrack& track, bool relative) {
    if (IsPunch(track.Property)) {
        return false;
    }
    // A reversed euler turn runs as a plain change of angles, from the turned angles back.
    const TweenValue current = Read(track);
    // With a current value of 5 and an end of 3, the track runs from 8 when relative, else from 3,
    // and back to 5.
    const TweenValue from = relative ? CombineTweenValues(track.Kind, current, track.End) : track.End;
    track.Start = from;
    track.End = current;
    // Left set, this would send Euler angles down the turn path, which ignores Start.
    track.Relative = false;
    track.StartFixed = true;
    Write(track, from);
    return true;
}

} // namespace engine
