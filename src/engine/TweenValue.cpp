/*
 * Blends and combines packed values, by quaternion for rotations and component by component
 * otherwise.
 */
#include "engine/TweenValue.h"

namespace engine {

namespace {
glm::dquat ToQuat(const TweenValue& value) {
    // The glm constructor takes w first, while a TweenValue keeps it last.
    return glm::dquat(value.w, value.x, value.y, value.z);
}
TweenValue FromQuat(const glm::dquat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}
} // namespace

TweenValue BlendTweenValues(TweenValueKind kind, const TweenValue& start, const TweenValue& end, double k) {
    if (kind == TweenValueKind::Rotation) {
        return FromQuat(glm::normalize(glm::slerp(ToQuat(start), ToQuat(end), k)));
    }
    return start + (end - start) * k;
}

TweenValue CombineTweenValues(TweenValueKind kind, const TweenValue& base, const TweenValue& offset) {
    if (kind == TweenValueKind::Rotation) {
        // The right factor turns first, so swapping them would change the result when the axes
        // differ.
        return FromQuat(glm::normalize(ToQuat(offset) * ToQuat(base)));
    }
    return base + offset;
}

} // namespace engine
