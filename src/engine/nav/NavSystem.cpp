/*
 * Walks agents along their corner lists and ties them, the mesh and the request queue to the
 * engine's frame. While an agent is registered, its index points at its walker and the walker
 * points back, and Add and Remove keep the two in step. Refresh copies the agent's path and
 * settings in, Aim derives the current segment, and StepWalker spends a frame's distance on it.
 * Progress lives in the walker and returns to the agent when the two part.
 */
#include "engine/nav/NavSystem.h"

#include "engine/GameObject.h"
#include "engine/nav/NavAgent.h"

#include <cassert>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/norm.hpp>

namespace engine {

namespace {

NavSystem* s_Current = nullptr;

// Yaw 0 faces +Z and a quarter turn faces +X, the same atan2(x, z) convention Aim uses for its
// target.
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);
}

float WrapAngle(float radians) {
    return std::remainder(radians, glm::two_pi<float>());
}

} // namespace

NavSystem::NavSystem(NavMeshSettings settings) : m_Mesh(settings), m_Requests(m_Mesh) {
    assert(s_Current == nullptr && "only one NavSystem may exist at a time");
    s_Current = this;
    Engine& engine = Engine::Get();
    engine.AddSystem(FrameSystem::Phase::Input, &m_Requests);
    engine.AddSystem(FrameSystem::Phase::AfterUpdate, this);
}

NavSystem::~NavSystem() {
    for (Walker& walker : m_Walkers) {
        NavAgent& agent = *walker.Agent;
        agent.m_NextCorner = walker.NextCorner;
        agent.m_System = nullptr;
        agent.m_Walker = NavAgent::NoWalker;
        // Its request goes with the queue.
        if (agent.m_State == NavAgent::State::WaitingForPath) {
            agent.m_State = NavAgent::State::Idle;
            agent.m_Ticket = {};
        }
    }
    if (Engine::Exists()) {
        Engine::Get().RemoveSystem(&m_Requests);
        Engine::Get().RemoveSystem(this);
    }
    s_Current = nullptr;
}

NavSystem* NavSystem::Current() {
    return s_Current;
}

std::size_t NavSystem::Add(NavAgent& agent) {
    m_Walkers.push_back({});
    Walker& walker = m_Walkers.back();
    walker.Object = agent.Owner();
    walker.Agent = &agent;
    // Set before Resume, whose Aim reads it; likewise m_Walker, through which Refresh finds this
    // entry.
    walker.NextCorner = static_cast<std::uint32_t>(agent.m_NextCorner);
    agent.m_Walker = m_Walkers.size() - 1;
    Resume(agent);
    return agent.m_Walker;
}

void NavSystem::Remove(std::size_t index) {
    NavAgent& agent = *m_Walkers[index].Agent;
    agent.m_NextCorner = m_Walkers[index].NextCorner;
    agent.m_Walker = NavAgent::NoWalker;
    agent.m_System = nullptr;
    // The last walker fills the gap, so its agent must learn the new index. Skipped when the
    // removed walker is itself the last, as this would overwrite NoWalker with a dead index.
    if (index + 1 != m_Walkers.size()) {
        m_Walkers[index] = m_Walkers.back();
        m_Walkers[index].Agent->m_Walker = index;
    }
    m_Walkers.pop_back();
}

void NavSystem::Refresh(NavAgent& agent) {
    Walker& walker = m_Walkers[agent.m_Walker];
    // Borrowed from the agent's vector: after any change to m_Corners, Refresh must run before the
    // next step.
    walker.Corners = agent.m_Corners.data();
    walker.CornerCount = static_cast<std::uint32_t>(agent.m_Corners.size());
    walker.End = agent.m_Corners.empty() ? glm::vec3(0.0f) : agent.m_Corners.back();
    walker.Speed = agent.m_MaxSpeed;
    walker.TurnRate = glm::radians(agent.m_TurnSpeed);
    walker.ArrivalRadiusSquared = agent.m_ArrivalRadius * agent.m_ArrivalRadius;
    walker.Moving = agent.Walks();
}

void NavSystem::Resume(NavAgent& agent) {
    Refresh(agent);
    Walker& walker = m_Walkers[agent.m_Walker];
    walker.Position = walker.Object->LocalPosition();
    walker.Yaw = YawOf(walker.Object->LocalRotation());
    // Aim leaves the target alone when the path is over or the way is vertical, so it starts as
    // the current facing.
    walker.TargetYaw = walker.Yaw;
    Aim(walker);
}

void NavSystem::Restart(NavAgent& agent, std::size_t nextCorner) {
    m_Walkers[agent.m_Walker].NextCorner = static_cast<std::uint32_t>(nextCorner);
    Resume(agent);
}

void NavSystem::Aim(Walker& walker) {
    if (walker.NextCorner >= walker.CornerCount) {
        walker.ToCorner = 0.0f;
        return;
    }
    const glm::vec3 ahead = walker.Corners[walker.NextCorner] - walker.Position;
    walker.ToCorner = glm::length(ahead);
    walker.Heading = walker.ToCorner > 0.0f ? ahead / walker.ToCorner : glm::vec3(0.0f);
    // Compared with a squared length, so a sideways offset under 0.0001 units keeps the old
    // facing.
    constexpr float StraightUpOrDown = 1e-8f;
    if (ahead.x * ahead.x + ahead.z * ahead.z > StraightUpOrDown) {
        walker.TargetYaw = std::atan2(ahead.x, ahead.z);
    }
}

bool NavSystem::StepWalker(Walker& walker, float deltaTime) {
    if (walker.Object->LocalPosition() != walker.Position) {
        walker.Position = walker.Object->LocalPosition(); // moved by hand: on to the next corner from there
        Aim(walker);
    }
    float step = walker.Speed * deltaTime;
    // Leftover distance carries past corners: a step of 0.5 with 0.2 to go lands on the corner and
    // walks 0.3 along the next segment. Coinciding corners have length 0 and are passed at once.
    while (walker.NextCorner < walker.CornerCount && step >= walker.ToCorner) {
        step -= walker.ToCorner;
        walker.Position = walker.Corners[walker.NextCorner];
        ++walker.NextCorner;
        Aim(walker);
    }
    if (walker.NextCorner < walker.CornerCount) {
        walker.Position += walker.Heading * step;
        walker.ToCorner -= step;
    }
    walker.Object->SetLocalPosition(walker.Position);
    if (walker.Yaw != walker.TargetYaw) {
        const float turn = WrapAngle(walker.TargetYaw - walker.Yaw);
        const float most = walker.TurnRate * deltaTime;
        walker.Yaw = walker.TurnRate <= 0.0f || std::abs(turn) <= most
                         ? walker.TargetYaw
                         : WrapAngle(walker.Yaw + std::copysign(most, turn));
        walker.Object->SetLocalRotation(glm::angleAxis(walker.Yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    // The first test also guards the second against an empty path. The radius is measured straight
    // to the last corner, even with corners still between.
    const bool arrived =
        walker.NextCorner >= walker.CornerCount ||
        glm::distance2(walker.Position, walker.Corners[walker.CornerCount - 1]) < walker.ArrivalRadiusSquared;
    walker.Moving = !arrived;
    return arrived;
}

int NavSystem::RebuildTiles(const NavGeometry& geometry, const NavBox& box) {
    const int tiles = m_Mesh.RebuildTiles(geometry, box);
    if (tiles == 0) {
        return 0;
    }
    for (const Walker& walker : m_Walkers) {
        NavAgent& agent = *walker.Agent;
        // Uses the walker's corner index, since the agent's copy is not advanced while walking.
        if (agent.m_State == NavAgent::State::Following && agent.MayWalkThrough(box, walker.NextCorner)) {
            agent.Replan();
        }
    }
    return tiles;
}

void NavSystem::Step(const FrameClock& clock) {
    m_Arrivals.clear();
    for (Walker& walker : m_Walkers) {
        if (walker.Moving && StepWalker(walker, clock.DeltaTime)) {
            walker.Agent->MarkArrived();
            m_Arrivals.push_back(walker.Agent);
        }
    }
    // Callbacks may give new destinations or destroy agents, so they run after the pass.
    for (NavAgent* agent : m_Arrivals) {
        if (!agent->IsDestroyed()) {
            agent->NotifyArrived();
        }
    }
}

} // namespace engine
