#include "engine/nav/PathRequests.h"

namespace engine {

namespace {
std::uint64_t s_NextQueueFirstId = 1;
constexpr std::uint64_t TicketsPerQueue = std::uint64_t{1} << 40;
} // namespace

PathRequests::PathRequests(const NavMesh& mesh)
    : m_Mesh(mesh), m_FirstId(s_NextQueueFirstId), m_NextId(s_NextQueueFirstId) {
    s_NextQueueFirstId += TicketsPerQueue;
}

PathTicket PathRequests::Request(const glm::vec3& start, const glm::vec3& end, LifeToken requester,
                                 Callback callback) {
    const std::uint64_t id = m_NextId++;
    m_Queue.push_back({id, start, end, std::move(requester), std::move(callback)});
    ++m_Pending;
    return {id};
}

void PathRequests::Cancel(PathTicket ticket) {
    if (ticket.Id < m_FirstId || ticket.Id >= m_NextId || m_Next == m_Queue.size() ||
        ticket.Id < m_Queue[m_Next].Id) {
        return; // another queue's, answered, or never made
    }
    Asked& request = m_Queue[static_cast<std::size_t>(ticket.Id - m_Queue.front().Id)];
    if (!request.Cancelled) {
        request.Cancelled = true;
        request.Reply = nullptr;
        --m_Pending;
    }
}

void PathRequests::Step(const FrameClock& /*clock*/) {
    // Requests made by the callbacks below wait for the next frame.
    const std::size_t askedBefore = m_Queue.size();
    std::size_t answered = 0;
    while (m_Next < askedBefore && answered < m_Budget) {
        // Take the request out: a callback may add requests and move the queue.
        Asked& next = m_Queue[m_Next++];
        if (next.Cancelled) {
            continue;
        }
        --m_Pending;
        const LifeToken requester = next.Requester;
        const Callback reply = std::move(next.Reply);
        if (!requester.IsAlive()) {
            continue;
        }
        const PathStatus status = m_Mesh.FindPath(next.Start, next.End, m_Corners);
        ++answered;
        reply(PathResult{m_Corners, status});
    }
    DropAnswered();
}

void PathRequests::DropAnswered() {
    if (m_Next == m_Queue.size()) {
        m_Queue.clear(); // keeps its capacity for the next frames
        m_Next = 0;
    } else if (m_Next * 2 > m_Queue.size()) {
        m_Queue.erase(m_Queue.begin(), m_Queue.begin() + static_cast<std::ptrdiff_t>(m_Next));
        m_Next = 0;
    }
}

} // namespace engine
