#pragma once

#include "engine/Engine.h"
#include "engine/LifeToken.h"
#include "engine/nav/NavMesh.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// The answer to a path request. The corners run from the start (snapped onto the mesh) to the
// end; they live only during the callback, so copy what you keep.
struct PathResult {
    std::span<const glm::vec3> Corners;
    PathStatus Status = PathStatus::Found;
    bool Failed() const { return Status != PathStatus::Found; }
};

// Names a request so it can be cancelled; 0 is "none".
struct PathTicket {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    friend bool operator==(PathTicket, PathTicket) = default;
};

// Path requests, answered on the main thread in a later frame than they were made, as many per
// frame as fit the frame budget (at least one, so every request is answered eventually). The
// callback of a requester that died meanwhile is dropped, never called.
class PathRequests : public FrameSystem {
public:
    using Callback = std::function<void(const PathResult&)>;
    static constexpr std::chrono::microseconds DefaultFrameBudget{1000};

    explicit PathRequests(const NavMesh& mesh);

    PathTicket Request(const glm::vec3& start, const glm::vec3& end, LifeToken requester, Callback callback);
    // Forgets a request that has not been answered yet; its callback is never called.
    void Cancel(PathTicket ticket);
    // Time spent answering per frame. Zero answers one request a frame; a very large budget
    // answers everything that is waiting (a repeatable headless run).
    void SetFrameBudget(std::chrono::microseconds budget) { m_Budget = budget; }
    std::size_t PendingCount() const { return m_Pending; }

    // Answers what was asked before this frame, within the budget.
    void Step(const FrameClock& clock) override;

private:
    struct Asked {
        std::uint64_t Id;
        glm::vec3 Start;
        glm::vec3 End;
        LifeToken Requester;
        Callback Reply;
        bool Cancelled = false;
    };
    void DropAnswered();

    const NavMesh& m_Mesh;
    std::chrono::microseconds m_Budget = DefaultFrameBudget;
    // Requests in the order they were made; ids run on without gaps from the first entry's, so a
    // ticket finds its entry at once.
    std::vector<Asked> m_Queue;
    std::size_t m_Next = 0; // first request not answered yet
    std::size_t m_Pending = 0;
    // Every queue hands out tickets from a range of its own, so a ticket kept from an earlier
    // queue never cancels a request of this one.
    std::uint64_t m_FirstId;
    std::uint64_t m_NextId;
    std::vector<glm::vec3> m_Corners;
};

} // namespace engine
