/*
 * Holds one agent's destination, path and walking state, and keeps the NavSystem informed of every
 * change to them. SetDestination sends a request, ReceivePath stores the answer and restarts the
 * walk, and the NavSystem reports the end through MarkArrived and NotifyArrived. At most one
 * request is outstanding, identified by m_Ticket, so the old one is cancelled before another is
 * sent. Requests go to the current NavSystem, while m_System is the one the agent has joined and
 * may be null.
 */
#include "engine/nav/NavAgent.h"

#include "engine/Log.h"
#include "engine/nav/NavSystem.h"

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine {

void NavAgent::SetDestination(const glm::vec3& point) {
    // Only a pending or running walk ignores the same point; after Arrived, NoPath or Idle it is
    // asked for again.
    const bool underway = m_State == State::WaitingForPath || m_State == State::Following;
    if (underway && point == m_Destination) {
        return;
    }
    CancelRequest();
    m_Destination = point;
    m_Corners.clear();
    m_NextCorner = 0;
    NavSystem* system = NavSystem::Current();
    if (system == nullptr) {
        LogWarning(Concat("NavAgent on ", Owner()->Name(), ": there is no NavSystem, so it cannot walk"));
        m_State = State::NoPath;
    } else {
        m_State = State::WaitingForPath;
        RequestPath(*system);
    }
    // Comes last, so that the system sees the new state and the emptied path.
    if (m_System != nullptr) {
        m_System->Refresh(*this);
    }
}

void NavAgent::Stop() {
    CancelRequest();
    m_Corners.clear();
    m_NextCorner = 0;
    m_State = State::Idle;
    if (m_System != nullptr) {
        m_System->Refresh(*this);
    }
}

void NavAgent::SetCanMove(bool canMove) {
    if (canMove == m_CanMove) {
        return;
    }
    // Set before the system is told, so that Walks() already gives the new answer.
    m_CanMove = canMove;
    if (m_System == nullptr) {
        return;
    }
    if (canMove) {
        m_System->Resume(*this);
    } else {
        m_System->Refresh(*this);
    }
}

void NavAgent::SetMaxSpeed(float unitsPerSecond) {
    m_MaxSpeed = unitsPerSecond;
    if (m_System != nullptr) {
        m_System->Refresh(*this);
    }
}

void NavAgent::SetTurnSpeed(float degreesPerSecond) {
    m_TurnSpeed = degreesPerSecond;
    if (m_System != nullptr) {
        m_System->Refresh(*this);
    }
}

void NavAgent::SetArrivalRadius(float radius) {
    m_ArrivalRadius = radius;
    if (m_System != nullptr) {
        m_System->Refresh(*this);
    }
}

// Holds a single callback: a later call replaces the earlier one. OnPath works the same way.
void NavAgent::OnArrived(LifeToken owner, ArrivedCallback callback) {
    m_ArrivedOwner = std::move(owner);
    m_Arrived = std::move(callback);
}

void NavAgent::OnPath(LifeToken owner, PathCallback callback) {
    m_PathOwner = std::move(owner);
    m_PathAnswered = std::move(callback);
}

void NavAgent::OnEnable() {
    Join();
}

void NavAgent::OnDisable() {
    Leave();
}

// The pending request's callback captures this agent, so it must not outlive it.
void NavAgent::OnDestroy() {
    CancelRequest();
}

// Returns whether the agent is with a NavSystem; false when none is live, and calling it again
// once joined changes nothing.
bool NavAgent::Join() {
    if (m_System != nullptr) {
        return true;
    }
    m_System = NavSystem::Current();
    if (m_System == nullptr) {
        return false;
    }
    m_System->Add(*this);
    return true;
}

void NavAgent::Leave() {
    if (m_System != nullptr) {
        m_System->Remove(m_Walker);
    }
}

void NavAgent::CancelRequest() {
    if (m_Ticket) {
        if (NavSystem* system = NavSystem::Current()) {
            system->Requests().Cancel(m_Ticket);
        }
        m_Ticket = {};
    }
}

void NavAgent::RequestPath(NavSystem& system) {
    m_Ticket = system.Requests().Request(Owner()->Position(), m_Destination, Life(),
                                         [this](const PathResult& result) { ReceivePath(result); });
}

// The state stays Following and the old corners stay in use until ReceivePath replaces them. If
// the new answer is a failure, the path is dropped and the agent ends in NoPath.
void NavAgent::Replan() {
    if (m_State != State::Following) {
        return;
    }
    CancelRequest();
    if (NavSystem* system = NavSystem::Current()) {
        RequestPath(*system);
    }
}

bool NavAgent::MayWalkThrough(const NavBox& box, std::size_t nextCorner) const {
    const GameObject* parent = Owner()->Parent();
    const glm::mat4 toWorld = parent != nullptr ? parent->LocalToWorld() : glm::mat4(1.0f);
    glm::vec3 from = Owner()->Position();
    for (std::size_t i = nextCorner; i < m_Corners.size(); ++i) {
        // Corners are kept in the parent's space but the box is in world space, so each is
        // converted back.
        const glm::vec3 to(toWorld * glm::vec4(m_Corners[i], 1.0f));
        // The bounds of each leg: a quick, cautious test.
        if (box.Overlaps({glm::min(from, to), glm::max(from, to)})) {
            return true;
        }
        from = to;
    }
    return false;
}

void NavAgent::MarkArrived() {
    m_State = State::Arrived;
    CancelRequest(); // a new way to where it already is would only lead it back
}

void NavAgent::ReceivePath(const PathResult& result) {
    // The request is answered, so a later CancelRequest, perhaps from the callback below, has
    // nothing to cancel.
    m_Ticket = {};
    const bool found = !result.Failed();
    if (found) {
        m_Corners.assign(result.Corners.begin(), result.Corners.end());
        if (const GameObject* parent = Owner()->Parent()) {
            const glm::mat4 toParent = glm::inverse(parent->LocalToWorld());
            for (glm::vec3& corner : m_Corners) {
                corner = glm::vec3(toParent * glm::vec4(corner, 1.0f));
            }
        }
        m_State = State::Following;
    } else {
        m_Corners.clear();
        m_State = State::NoPath;
    }
    // The first corner is where the agent stood when it asked.
    m_NextCorner = found ? 1 : 0;
    if (m_System != nullptr) {
        m_System->Restart(*this, m_NextCorner);
    }
    // Runs after all state is updated, since the callback may call SetDestination or Stop on this
    // same agent.
    if (m_PathAnswered && m_PathOwner.IsAlive()) {
        m_PathAnswered(*this, found);
    }
}

void NavAgent::NotifyArrived() {
    // An earlier callback of this frame may already have sent the agent elsewhere.
    if (m_State == State::Arrived && m_Arrived && m_ArrivedOwner.IsAlive()) {
        m_Arrived(*this);
    }
}

} // namespace engine
