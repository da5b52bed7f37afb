/*
 * Checks when coroutine sequences started on a component go on, by stepping the engine with chosen
 * frame lengths. Host logs each stage of a sequence or counts its frames, so a test can tell how
 * far it got. StartSequence runs the body at once, up to its first wait; after that, Step drives
 * it.
 */
#include "engine/Component.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> Log;

    Sequence Waits() {
        Log.push_back("begin");
        co_await Wait(1.0);
        Log.push_back("scaled 1s");
        co_await WaitRealtime(1.0);
        Log.push_back("real 1s");
        co_await NextFrame();
        Log.push_back("next frame");
    }

    // The coroutine keeps a reference, so the caller's counter must outlive the sequence.
    Sequence Forever(int& counter) {
        while (true) {
            ++counter;
            co_await NextFrame();
        }
    }
};

class SequenceTest : public ::testing::Test {
protected:
    Engine m_Engine;
    Host* m_Host = GameObject::Create("Host")->AddComponent<Host>();
};

} // namespace

TEST_F(SequenceTest, WaitsInScaledAndRealTime) {
    m_Host->StartSequence(m_Host->Waits());
    EXPECT_EQ(m_Host->Log, (std::vector<std::string>{"begin"}));

    // At 4x speed one real quarter second is a scaled second.
    m_Engine.Clock().TimeScale = 4.0f;
    m_Engine.Step(0.25);
    EXPECT_EQ(m_Host->Log.back(), "scaled 1s");

    // The real-time wait begins in the frame that ended the scaled one. Three more quarters make
    // 0.75 seconds, and the fourth completes it whatever the time scale.
    for (int i = 0; i < 3; ++i) {
        m_Engine.Step(0.25);
    }
    EXPECT_EQ(m_Host->Log.back(), "scaled 1s");
    m_Engine.Step(0.25);
    EXPECT_EQ(m_Host->Log.back(), "real 1s");
    m_Engine.Step(0.01);
    EXPECT_EQ(m_Host->Log.back(), "next frame");
    EXPECT_EQ(m_Engine.RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, SixtyFramesOfASixtiethMakeOneSecond) {
    m_Host->StartSequence(m_Host->Waits());
    // Adding 1/60 sixty times need not give exactly 1.0, yet the wait has to end on the sixtieth
    // frame and not one later.
    for (int i = 0; i < 59; ++i) {
        m_Engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(m_Host->Log.back(), "begin");
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(m_Host->Log.back(), "scaled 1s");
}

TEST_F(SequenceTest, CancelByHandleAndStopWithOwner) {
    int first = 0;
    int second = 0;
    SequenceHandle handle = m_Host->StartSequence(m_Host->Forever(first));
    m_Host->StartSequence(m_Host->Forever(second));
    m_Engine.Step(0.1);
    // One count from the start and one from the step.
    EXPECT_EQ(first, 2);
    m_Host->StopSequence(handle);
    m_Engine.Step(0.1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 3);

    // Destroying the owner ends the sequence that was not cancelled by handle.
    GameObject::Destroy(m_Host->Owner());
    m_Engine.Step(0.1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(m_Engine.RunningSequenceCount(), 0u);
}

TEST_F(SequenceTest, WaitUntilChecksFromTheNextFrame) {
    bool ready = true;
    bool resumed = false;
    // A lambda coroutine reads its captures through the lambda object, so it is kept in a named
    // variable that lives as long as the sequence runs.
    auto sequence = [&]() -> Sequence {
        auto readyNow = WaitUntil([&] { return ready; });
        co_await readyNow;
        resumed = true;
    };
    m_Host->StartSequence(sequence());
    EXPECT_FALSE(resumed);
    m_Engine.Step(0.1);
    EXPECT_TRUE(resumed);
}
