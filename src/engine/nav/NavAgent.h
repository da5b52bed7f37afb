#pragma once

#include "engine/Component.h"
#include "engine/nav/PathRequests.h"

#include <cstddef>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class NavSystem;

// Walks its object over the nav mesh of the live NavSystem: SetDestination asks for a path (one
// request per new destination), the answer comes in a later frame, and the NavSystem then moves
// the object along it at MaxSpeed, turning it smoothly about Y toward where it walks, until it
// is within the arrival radius of the end.
//
// The object is moved in its parent's space (the path is converted once when it arrives), so the
// parent must hold still while the agent walks. Moving the object by hand while it walks sends it
// straight on to its next corner; ask for the destination again to find a new way.
class NavAgent : public Component {
public:
    enum class State {
        Idle,           // no destination
        WaitingForPath, // asked; the answer comes in a later frame
        Following,      // on its way (standing still while CanMove is off)
        Arrived,        // within the arrival radius of the end of its path
        NoPath,         // the last destination could not be reached; the agent stays where it is
    };
    using ArrivedCallback = std::function<void(NavAgent&)>;
    using PathCallback = std::function<void(NavAgent&, bool found)>;

    static constexpr float DefaultMaxSpeed = 5.0f;
    static constexpr float DefaultTurnSpeed = 540.0f;

    // Drops the current path and asks for a way to `point`. Asking again for the destination
    // the agent is already waiting for or walking to changes nothing.
    void SetDestination(const glm::vec3& point);
    const glm::vec3& Destination() const { return m_Destination; }
    // Drops the destination and the path; the agent stands where it is.
    void Stop();

    // Off: the agent freezes where it is and keeps its path; on again, it walks on.
    void SetCanMove(bool canMove);
    bool CanMove() const { return m_CanMove; }
    void SetMaxSpeed(float unitsPerSecond);
    float MaxSpeed() const { return m_MaxSpeed; }
    // Degrees per second; 0 or less faces the walking direction at once.
    void SetTurnSpeed(float degreesPerSecond);
    float TurnSpeed() const { return m_TurnSpeed; }
    // Closer than this to the end of its path the agent has arrived and stops. At 0 it walks
    // to the very end.
    void SetArrivalRadius(float radius);
    float ArrivalRadius() const { return m_ArrivalRadius; }

    State GetState() const { return m_State; }
    bool HasArrived() const { return m_State == State::Arrived; }
    // The corners of the current path in the parent's space, the start first.
    const std::vector<glm::vec3>& Corners() const { return m_Corners; }

    // Called once per arrival while `owner` lives.
    void OnArrived(LifeToken owner, ArrivedCallback callback);
    // Called with each answer to the agent's path requests (a new way after a rebuild of the
    // mesh included) while `owner` lives.
    void OnPath(LifeToken owner, PathCallback callback);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavSystem;
    static constexpr std::size_t NoWalker = static_cast<std::size_t>(-1);

    bool Join();
    void Leave();
    // Asks for a way from where the agent stands to its destination.
    void RequestPath(NavSystem& system);
    void ReceivePath(const PathResult& result);
    void CancelRequest();
    void MarkArrived();
    // Whether the rest of the path, from corner `nextCorner` on, may pass through `box`.
    bool MayWalkThrough(const NavBox& box, std::size_t nextCorner) const;
    // Asks again for the way while walking on along the old one: the mesh changed on its way.
    void Replan();
    void NotifyArrived();
    // Whether the NavSystem should move the agent now.
    bool Walks() const { return m_State == State::Following && m_CanMove; }

    glm::vec3 m_Destination{0.0f};
    State m_State = State::Idle;
    bool m_CanMove = true;
    float m_MaxSpeed = DefaultMaxSpeed;
    float m_TurnSpeed = DefaultTurnSpeed;
    float m_ArrivalRadius = 0.0f;
    std::vector<glm::vec3> m_Corners;
    // The corner walked to next, kept here while the agent is off the NavSystem's list.
    std::size_t m_NextCorner = 0;
    PathTicket m_Ticket;
    NavSystem* m_System = nullptr;
    std::size_t m_Walker = NoWalker;
    LifeToken m_ArrivedOwner;
    ArrivedCallback m_Arrived;
    LifeToken m_PathOwner;
    PathCallback m_PathAnswered;
};

} // namespace engine
