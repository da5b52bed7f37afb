/*
 * Spends each frame's time along a list of waypoints, then turns the object toward the way it last
 * moved. Update passes the frame's seconds to Advance, whose loop uses them up on pauses and
 * stretches of path, running listeners as waypoints are reached. Those listeners may call back
 * into the mover, so Advance settles its own fields before each call and reads the state and
 * position again after it. SetPath and Reset leave the state Stopped and Play refuses an empty
 * path, so a mover that starts playing has a first point.
 */
#include "engine/PathMover.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

void PathMover::SetPath(std::vector<glm::vec3> points) {
    m_Path = std::move(points);
    Reset();
}

void PathMover::Play() {
    if (m_Path.empty()) {
        LogWarning(Concat("PathMover on ", Owner()->Name(), ": there is no path to play"));
        return;
    }
    if (m_State == State::Finished) {
        Reset();
    }
    m_State = State::Playing;
}

void PathMover::Reset() {
    m_NextWaypoint = 0;
    m_LastWaypoint = -1;
    m_EndReported = false;
    m_State = State::Stopped;
    if (!m_Path.empty()) {
        Owner()->SetPosition(m_Path.front());
    }
}

void PathMover::Pause() {
    if (m_State == State::Playing || m_State == State::Paused) {
        m_State = State::Paused;
        m_PauseLeft = -1.0f;
    }
}

void PathMover::Pause(float seconds) {
    // Paused is accepted too, so a later pause replaces the time left of an earlier one.
    if (m_State == State::Playing || m_State == State::Paused) {
        m_State = State::Paused;
        m_PauseLeft = std::max(seconds, 0.0f);
    }
}

void PathMover::Resume() {
    if (m_State == State::Paused) {
        m_State = State::Playing;
    }
}

void PathMover::Stop() {
    if (m_State == State::Playing || m_State == State::Paused) {
        m_State = State::Stopped;
    }
}

void PathMover::OnWaypoint(std::size_t index, LifeToken owner, Callback callback) {
    // Slots up to the index are filled with empty listeners, which do nothing when called. SetPath
    // keeps the list, so callbacks carry over to a new path.
    if (index >= m_WaypointListeners.size()) {
        m_WaypointListeners.resize(index + 1);
    }
    m_WaypointListeners[index] = {std::move(owner), std::move(callback)};
}

void PathMover::OnPathEnd(LifeToken owner, Callback callback) {
    m_EndListener = {std::move(owner), std::move(callback)};
}

void PathMover::Update() {
    if (m_State == State::Playing || m_State == State::Paused) {
        Advance(m_Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

void PathMover::Advance(float seconds) {
    GameObject& object = *Owner();
    glm::vec3 position = object.Position();
    glm::vec3 heading{0.0f};
    float secondsMoving = 0.0f;
    // The time left when the start was last reached this frame: a path of no length (or a
    // callback that restarts at once) must not spin forever within one frame.
    std::optional<float> leftAtStart;
    // At speed 10 with 0.5 s left the reach is 5: a waypoint 3 away costs 0.3 s, and the next
    // round covers up to 2 more with the other 0.2 s.
    while (true) {
        if (m_State == State::Paused) {
            if (m_PauseLeft < 0.0f || seconds < m_PauseLeft) {
                m_PauseLeft = m_PauseLeft < 0.0f ? m_PauseLeft : m_PauseLeft - seconds;
                break;
            }
            seconds -= m_PauseLeft;
            m_State = State::Playing;
        }
        if (m_State != State::Playing) {
            break;
        }
        if (m_NextWaypoint >= m_Path.size()) {
            if (!m_Loop) {
                m_State = State::Finished;
                break;
            }
            m_NextWaypoint = 0;
            m_LastWaypoint = -1;
            m_EndReported = false;
            position = m_Path.front();
        }
        const glm::vec3 toWaypoint = m_Path[m_NextWaypoint] - position;
        const float distance = glm::length(toWaypoint);
        const float reach = m_Speed * seconds;
        if (distance > 0.0f) {
            heading = toWaypoint / distance;
        }
        if (distance > reach) {
            position += heading * reach;
            secondsMoving += seconds;
            break;
        }
        const float spent = m_Speed > 0.0f ? distance / m_Speed : 0.0f;
        seconds -= spent;
        secondsMoving += spent;
        if (m_NextWaypoint == 0) {
            if (leftAtStart == seconds) {
                break;
            }
            leftAtStart = seconds;
        }
        // Advanced before the callbacks, so that a Reset made in one is not overwritten.
        const std::size_t reached = m_NextWaypoint++;
        m_LastWaypoint = static_cast<int>(reached);
        object.SetPosition(m_Path[reached]);
        if (reached < m_WaypointListeners.size()) {
            m_WaypointListeners[reached]();
        }
        // A Reset in the last waypoint's own callback puts m_NextWaypoint back to 0, and the end
        // is then not reported. The flag is set before the call because a Reset inside it clears
        // the flag for the next pass.
        if (m_NextWaypoint == m_Path.size() && !m_EndReported) {
            m_EndReported = true;
            m_EndListener();
        }
        // The callbacks may have moved, restarted or given a new path to the mover.
        position = object.Position();
    }
    object.SetPosition(position);
    // Time spent paused is not in secondsMoving, so a standing mover does not turn.
    if (secondsMoving > 0.0f && heading != glm::vec3(0.0f)) {
        TurnToward(heading, secondsMoving);
    }
}

void PathMover::TurnToward(const glm::vec3& direction, float seconds) {
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    if (glm::length(glm::cross(direction, up)) < 1e-4f) {
        return; // straight up or down: no facing to take from it
    }
    if (direction != m_GoalDirection) {
        // Along a stretch of road the heading holds from frame to frame.
        m_GoalDirection = direction;
        // The left-handed form points local +Z along the direction.
        m_Goal = glm::quatLookAtLH(direction, up);
        m_Turn.HasAngle = false;
    }
    // The parent's turn serves both taking and setting the world facing (what
    // GameObject::Rotation and SetRotation each work out).
    GameObject& object = *Owner();
    const GameObject* parent = object.Parent();
    const std::uint64_t parentStamp = parent != nullptr ? parent->WorldStamp() : 0;
    if (parent != m_Turn.Parent || parentStamp != m_Turn.ParentStamp) {
        m_Turn.Parent = parent;
        m_Turn.ParentStamp = parentStamp;
        m_Turn.ParentRotation = parent != nullptr ? parent->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        m_Turn.HasAngle = false;
    }
    const glm::quat& parentRotation = m_Turn.ParentRotation;
    // World facing is parent times local, so the local one is the parent's inverse times the
    // world's.
    const auto face = [&](const glm::quat& rotation) {
        object.SetLocalRotation(parent != nullptr ? glm::inverse(parentRotation) * rotation : rotation);
    };
    if (m_TurnSpeed <= 0.0f) {
        face(m_Goal);
        return;
    }
    const glm::quat& local = object.LocalRotation();
    // A local rotation that differs from the remembered one, after a partial turn here or a change
    // from elsewhere, means measuring the angle again.
    if (!m_Turn.HasAngle || std::memcmp(&local, &m_Turn.Local, sizeof(glm::quat)) != 0) {
        const glm::quat current = parent != nullptr ? parentRotation * local : local;
        // q and -q are the same facing, hence abs; min keeps rounding from handing acos a value
        // above 1. An alignment of 0.7071 gives 2 * 45 = 90 degrees.
        const float alignment = std::min(1.0f, std::abs(glm::dot(current, m_Goal)));
        // acos(1) is 0: a mover already facing its way skips the arc cosine.
        m_Turn.Angle = alignment >= 1.0f ? 0.0f : 2.0f * std::acos(alignment);
        m_Turn.Current = current;
        m_Turn.Local = local;
        m_Turn.HasAngle = true;
    }
    const float angle = m_Turn.Angle;
    const float most = glm::radians(m_TurnSpeed) * seconds;
    // At 180 degrees per second, 0.25 s allows 45: an angle of 90 goes halfway. An angle of 0
    // takes the first branch, so nothing is divided by 0.
    face(angle <= most ? m_Goal : glm::slerp(m_Turn.Current, m_Goal, most / angle));
}

} // namespace engine
