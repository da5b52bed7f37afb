/*
 * Checks a queue that answers path requests during later frames instead of at once. A test hands
 * in two points, a token for the requester's lifetime and a callback, then calls Frame to step the
 * queue and looks at what the callbacks appended to one shared list. Cancelled requests and those
 * of dead requesters drop out unanswered, and a budget limits how many answers one frame gives.
 */
#include "engine/nav/PathRequests.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

// A floor split by a wall at x = 0 with a doorway at z = 4..6.
class PathRequestsTest : public ::testing::Test {
protected:
    // The wall pieces reach past the floor's edges at z = -10 and 10, which leaves the doorway as
    // the only way across.
    PathRequestsTest() {
        NavGeometry geometry;
        geometry.Floors.push_back({{-20.0f, -0.5f, -10.0f}, {20.0f, 0.0f, 10.0f}});
        geometry.Obstacles.push_back({{-0.2f, 0.0f, -11.0f}, {0.2f, 3.0f, 4.0f}});
        geometry.Obstacles.push_back({{-0.2f, 0.0f, 6.0f}, {0.2f, 3.0f, 11.0f}});
        m_Mesh.Build(geometry);
    }
    // Answers to the requests, in the order they came.
    struct Answer {
        // A number the test picks itself, not the ticket, so that answers can be matched to
        // requests and their order checked.
        int Request;
        PathStatus Status;
        std::size_t Corners;
    };
    // The callback runs later, inside Step, and writes through the fixture, so it keeps the number
    // by value.
    PathRequests::Callback Record(int request) {
        return [this, request](const PathResult& result) {
            m_Answers.push_back({request, result.Status, result.Corners.size()});
        };
    }
    void Frame() { m_Requests.Step(m_Clock); }

    // Declared before the queue, which is constructed from it.
    NavMesh m_Mesh;
    PathRequests m_Requests{m_Mesh};
    FrameClock m_Clock;
    LifeOwner m_Requester;
    std::vector<Answer> m_Answers;
};

// The straight line at z = 0 runs into the wall, so a path has to bend towards the doorway.
const glm::vec3 West{-10.0f, 0.0f, 0.0f};
const glm::vec3 East{10.0f, 0.0f, 0.0f};

} // namespace

TEST_F(PathRequestsTest, AnswersComeInALaterFrameWithTheCorners) {
    m_Requests.Request(West, East, m_Requester.Token(), Record(1));
    EXPECT_TRUE(m_Answers.empty()) << "never answered while asking";
    EXPECT_EQ(m_Requests.PendingCount(), 1u);
    Frame();
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].Status, PathStatus::Found);
    // Start, end and at least one bend.
    EXPECT_GE(m_Answers[0].Corners, 3u) << "through the doorway";
    EXPECT_EQ(m_Requests.PendingCount(), 0u);
}

TEST_F(PathRequestsTest, NoWayIsAFailedAnswerWithoutCorners) {
    m_Requests.Request(West, {0.0f, 0.0f, 40.0f}, m_Requester.Token(), [this](const PathResult& result) {
        // Checked inside the callback because Answer keeps only the status and the corner count.
        EXPECT_TRUE(result.Failed());
        m_Answers.push_back({1, result.Status, result.Corners.size()});
    });
    Frame();
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].Status, PathStatus::EndOffMesh);
    EXPECT_EQ(m_Answers[0].Corners, 0u);
}

TEST_F(PathRequestsTest, ARequesterThatDiedIsNeverCalled) {
    LifeOwner shortLived;
    m_Requests.Request(West, East, shortLived.Token(), Record(1));
    m_Requests.Request(West, East, m_Requester.Token(), Record(2));
    // Dies after its request is queued but before any frame has run. The second frame shows that
    // the answer does not turn up late either.
    shortLived.Kill();
    Frame();
    Frame();
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].Request, 2);
    EXPECT_EQ(m_Requests.PendingCount(), 0u);
}

TEST_F(PathRequestsTest, CancelledRequestsAreForgotten) {
    // With no limit per frame, a missing answer can only come from the cancelling.
    m_Requests.SetFrameBudget(PathRequests::AnswerAll);
    const PathTicket first = m_Requests.Request(West, East, m_Requester.Token(), Record(1));
    m_Requests.Request(West, East, m_Requester.Token(), Record(2));
    const PathTicket third = m_Requests.Request(West, East, m_Requester.Token(), Record(3));
    m_Requests.Cancel(first);
    m_Requests.Cancel(third);
    // Cancelling twice must not take another request with it; the count below stays at 1.
    m_Requests.Cancel(third);
    EXPECT_EQ(m_Requests.PendingCount(), 1u);
    // A ticket of another queue names nothing here, even at the same place in its queue.
    PathRequests other{m_Mesh};
    other.Request(West, East, m_Requester.Token(), Record(8));
    // Request 9 is second in its queue, just as request 2 is here. If a ticket were no more than a
    // position, this would cancel request 2.
    m_Requests.Cancel(other.Request(West, East, m_Requester.Token(), Record(9)));
    Frame();
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Answers[0].Request, 2);
    m_Requests.Cancel(first); // long answered: nothing to do
    EXPECT_EQ(m_Requests.PendingCount(), 0u);
}

TEST_F(PathRequestsTest, TheBudgetCountsAnswersPerFrameInOrder) {
    // Answers after each of three frames, for a budget (0 still answers one).
    const struct {
        std::size_t Budget;
        std::vector<std::size_t> AnsweredAfterFrame;
    } cases[] = {{0, {1, 2, 3}}, {1, {1, 2, 3}}, {2, {2, 4, 5}}, {PathRequests::AnswerAll, {5, 5, 5}}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Budget);
        m_Answers.clear();
        m_Requests.SetFrameBudget(test.Budget);
        // A cancelled request and one of a requester that died cost nothing from the budget.
        const PathTicket cancelled = m_Requests.Request(West, East, m_Requester.Token(), Record(0));
        m_Requests.Cancel(cancelled);
        {
            // Gone at the end of this block, before the first frame.
            LifeOwner gone;
            m_Requests.Request(West, East, gone.Token(), Record(0));
        }
        for (int i = 1; i <= 5; ++i) {
            m_Requests.Request(West, East, m_Requester.Token(), Record(i));
        }
        // With a budget of 2, the five live requests are answered as 2, then 4, then 5 in total.
        for (std::size_t answered : test.AnsweredAfterFrame) {
            Frame();
            ASSERT_EQ(m_Answers.size(), answered);
        }
        for (std::size_t i = 0; i < m_Answers.size(); ++i) {
            // Numbers start at 1, so this also catches an answer to either of the dropped
            // requests, which carry 0.
            EXPECT_EQ(m_Answers[i].Request, static_cast<int>(i) + 1);
        }
        // Budgets 0 and 1 leave two requests after three frames; they are used up here so that
        // they do not count in the next case.
        while (m_Requests.PendingCount() > 0) {
            Frame();
        }
    }
}

TEST_F(PathRequestsTest, RequestsMadeByAnAnswerWaitForTheNextFrame) {
    m_Requests.SetFrameBudget(PathRequests::AnswerAll);
    m_Requests.Request(West, East, m_Requester.Token(), [this](const PathResult& result) {
        m_Answers.push_back({1, result.Status, result.Corners.size()});
        // Asks while the queue is still being stepped. Even without a limit the new request must
        // wait, or a callback that keeps asking could hold up the frame.
        m_Requests.Request(East, West, m_Requester.Token(), Record(2));
    });
    Frame();
    ASSERT_EQ(m_Answers.size(), 1u);
    EXPECT_EQ(m_Requests.PendingCount(), 1u);
    Frame();
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_EQ(m_Answers[1].Request, 2);
}
