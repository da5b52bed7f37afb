#pragma once

#include "engine/Engine.h"
#include "engine/LifeToken.h"
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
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

// Path requests, answered on the main thread in a later frame than they were made, in the order
// they were made, up to a number per frame (the frame budget). The budget counts requests, not
// time, so how busy the machine is never changes which frame a passenger starts walking in: a
// seeded run repeats. The callback of a requester that died meanwhile is dropped, never called.
class PathRequests : public FrameSystem {
public:
    using Callback = std::function<void(const PathResult&)>;
    // A path across the airport takes under 45 us, a short one under 4 us: even 32 long answers
    // stay within 1.5 ms of a frame, and a bus unloading at once waits a frame or two at most.
    static constexpr std::size_t DefaultFrameBudget = 32;
    static constexpr std::size_t AnswerAll = std::numeric_limits<std::size_t>::max();

    explicit PathRequests(const NavMesh& mesh);

    PathTicket Request(const glm::vec3& start, const glm::vec3& end, LifeToken requester, Callback callback);
    // Forgets a request that has not been answered yet; its callback is never called.
    void Cancel(PathTicket ticket);
    // Requests answered per frame (at least one, so every request is answered eventually);
    // AnswerAll answers everything asked before the frame.
    void SetFrameBudget(std::size_t requestsPerFrame) {
        m_Budget = std::max<std::size_t>(requestsPerFrame, 1);
    }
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
    std::size_t m_Budget = DefaultFrameBudget;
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
