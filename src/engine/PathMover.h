#pragma once

#include "engine/Component.h"
#include "engine/LifeToken.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

// Drives its object along a path of world points (a vehicle on its road) at a steady speed,
// turning it smoothly to face where it goes (forward is local +Z). Waypoints are numbered from
// 0, the start. The callback of a waypoint runs each time the mover reaches it, in order and once
// per pass, even when a fast frame passes several; a callback may pause, stop or restart the
// mover, and the rest of that frame's time is then spent accordingly.
class PathMover : public Component {
public:
    enum class State {
        Stopped,  // at the start after SetPath or Reset, or wherever Stop left it
        Playing,  // moving
        Paused,   // until Resume, or for the given seconds
        Finished, // at the last waypoint (a looping mover never finishes)
    };
    using Callback = std::function<void()>;

    static constexpr float DefaultSpeed = 10.0f;
    static constexpr float DefaultTurnSpeed = 180.0f;

    // Replaces the path and puts the object on its start, stopped.
    void SetPath(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& Path() const { return m_Path; }

    // Starts, or goes on after Stop or a pause. After the end it starts again from the start.
    void Play();
    // Back on the start, stopped; every waypoint's callback runs again on the next pass.
    void Reset();
    // Stands still until Resume (or Play).
    void Pause();
    // Stands still for this many seconds of the mover's time, then goes on by itself.
    void Pause(float seconds);
    // Goes on after a pause; does nothing otherwise.
    void Resume();
    // Stands still where it is; Play goes on from there.
    void Stop();

    void SetSpeed(float unitsPerSecond) { m_Speed = unitsPerSecond; }
    float Speed() const { return m_Speed; }
    // Degrees per second; 0 or less faces the way at once.
    void SetTurnSpeed(float degreesPerSecond) { m_TurnSpeed = degreesPerSecond; }
    // True: runs on real time, unaffected by the game's speed.
    void SetUnscaledTime(bool unscaled) { m_Unscaled = unscaled; }
    // True: after the last waypoint the object goes back to the start and on again.
    void SetLoop(bool loop) { m_Loop = loop; }

    // Runs `callback` at waypoint `index` while `owner` lives; replaces an earlier callback for
    // that waypoint, so setting a vehicle up again does not double its callbacks.
    void OnWaypoint(std::size_t index, LifeToken owner, Callback callback);
    // Runs at the last waypoint, after its own callback (every pass of a looping mover).
    void OnPathEnd(LifeToken owner, Callback callback);

    State GetState() const { return m_State; }
    bool IsPlaying() const { return m_State == State::Playing; }
    // The waypoint reached last in this pass, or -1 at the start of one.
    int LastWaypoint() const { return m_LastWaypoint; }

    void Update() override;

private:
    struct Listener {
        LifeToken Owner;
        Callback Run;
        void operator()() const {
            if (Run && Owner.IsAlive()) {
                Run();
            }
        }
    };
    void Advance(float seconds);
    // Turns toward `direction` by at most the turn of `seconds`.
    void TurnToward(const glm::vec3& direction, float seconds);

    std::vector<glm::vec3> m_Path;
    std::size_t m_NextWaypoint = 0;
    int m_LastWaypoint = -1;
    State m_State = State::Stopped;
    bool m_EndReported = false;
    float m_PauseLeft = 0.0f; // below 0: paused until Resume
    float m_Speed = DefaultSpeed;
    float m_TurnSpeed = DefaultTurnSpeed;
    bool m_Unscaled = false;
    bool m_Loop = false;
    // What the last turn worked out, kept while what it came from holds bit for bit: the goal
    // facing while the heading holds, the parent's world turn while its world stamp holds, and
    // the world facing with its angle to the goal while those and the object's own turn hold (a
    // mover that faces its way takes the same turn frame after frame).
    struct TurnMemo {
        const GameObject* Parent = nullptr;
        std::uint64_t ParentStamp = 0;
        glm::quat ParentRotation{1.0f, 0.0f, 0.0f, 0.0f};
        bool HasAngle = false;
        glm::quat Local{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat Current{1.0f, 0.0f, 0.0f, 0.0f};
        float Angle = 0.0f;
    };
    glm::vec3 m_GoalDirection{0.0f};
    glm::quat m_Goal{1.0f, 0.0f, 0.0f, 0.0f};
    TurnMemo m_Turn;
    std::vector<Listener> m_WaypointListeners;
    Listener m_EndListener;
};

} // namespace engine
