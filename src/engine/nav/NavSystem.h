#pragma once

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/PathRequests.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class NavAgent;

// Navigation for the running engine: the nav mesh, the queue of path requests (answered in the
// input phase, before Update) and the walking of every live NavAgent (after Update), all agents
// in one pass over a packed array. One exists at a time, made after the engine; NavAgents find
// it through Current().
class NavSystem : public FrameSystem {
public:
    explicit NavSystem(NavMeshSettings settings = {});
    ~NavSystem() override;
    NavSystem(const NavSystem&) = delete;
    NavSystem& operator=(const NavSystem&) = delete;

    // The live navigation, or null.
    static NavSystem* Current();

    NavMesh& Mesh() { return m_Mesh; }
    // Rebuilds the mesh's tiles around `box` (see NavMesh::RebuildTiles), then sends the walking
    // agents whose way may cross the box to ask for a new one; they walk on meanwhile.
    int RebuildTiles(const NavGeometry& geometry, const NavBox& box);
    PathRequests& Requests() { return m_Requests; }
    std::size_t AgentCount() const { return m_Walkers.size(); }

    // Moves every walking agent by one frame of scaled time and reports arrivals.
    void Step(const FrameClock& clock) override;

private:
    friend class NavAgent;

    // What one agent's step needs, packed so the pass reads memory in order. The walker keeps
    // the segment it is on, so a frame of walking needs no square root.
    struct Walker {
        GameObject* Object;
        NavAgent* Agent;
        const glm::vec3* Corners;
        glm::vec3 End;      // the last corner, kept here for the arrival test
        glm::vec3 Position; // where the walker last put its object
        glm::vec3 Heading;  // unit direction to the next corner
        float ToCorner;     // distance left to the next corner
        std::uint32_t NextCorner;
        std::uint32_t CornerCount;
        float Speed;
        float TurnRate; // radians per second; 0 or less turns at once
        float ArrivalRadiusSquared;
        float Yaw;
        float TargetYaw;
        bool Moving;
    };

    std::size_t Add(NavAgent& agent);
    void Remove(std::size_t walker);
    // Copies the agent's path and settings into its walker.
    void Refresh(NavAgent& agent);
    // Refresh, and take up the object's facing: the agent walks again after standing.
    void Resume(NavAgent& agent);
    // Resume from the given corner: the agent has a new path.
    void Restart(NavAgent& agent, std::size_t nextCorner);
    // Points the walker from where it stands at its next corner.
    static void Aim(Walker& walker);
    // One frame of walking; true when the agent arrived.
    static bool StepWalker(Walker& walker, float deltaTime);

    NavMesh m_Mesh;
    PathRequests m_Requests;
    std::vector<Walker> m_Walkers;
    std::vector<NavAgent*> m_Arrivals;
};

} // namespace engine
