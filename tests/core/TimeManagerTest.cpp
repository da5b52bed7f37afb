/*
 * Pins down the countdown rules of TimeManager by recording callbacks as text and comparing the
 * exact sequence. A timer reports its time when added, then loses one step for each interval that
 * passes, and calls its finish callbacks in place of an update once the time is zero or less. The
 * engine's frame step drives the walk over the timers, and a timer takes at most one step per
 * frame. Much of the rest covers what callbacks may do during that walk: add timers, clear them,
 * subscribe, or destroy the owner of another callback.
 */
#include "core/TimeManager.h"

#include "data/GameDefine.h"
#include "engine/Engine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// An empty component, there only to own callbacks and be destroyed with its object.
class Panel : public engine::Component {};

// The engine member is built before the constructor body runs, so the manager's object is created
// while an engine exists.
class Timers : public ::testing::Test {
protected:
    Timers() { m_Manager = engine::GameObject::Create("[TimeManager]")->AddComponent<TimeManager>(); }

    // Records "<label><time>" for each update and "<label>.finish" for each finish.
    TimerUpdate Updates(std::string label = "") {
        // The label is captured by value because the callback outlives this call. Stream output
        // drops trailing zeros, so 5.0f is recorded as "5" and 2.5f as "2.5".
        return [this, label](float time) {
            std::ostringstream text;
            text << label << time;
            m_Calls.push_back(text.str());
        };
    }
    TimerFinish Finish(std::string label = "") {
        return [this, label] { m_Calls.push_back(label + ".finish"); };
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Step(seconds);
        }
    }
    // Empties the record while returning it, so each check sees only the calls made since the one
    // before.
    Calls TakeCalls() { return std::exchange(m_Calls, {}); }

    engine::Engine m_Engine;
    TimeManager* m_Manager = nullptr;
    Calls m_Calls;
};

} // namespace

TEST_F(Timers, TheManagerIsTheInstanceAndASecondOneRemovesItsOwnObject) {
    EXPECT_EQ(TimeManager::Instance(), m_Manager);
    engine::GameObject* second = engine::GameObject::Create("[TimeManager] 2");
    second->AddComponent<TimeManager>();
    EXPECT_TRUE(second->IsDestroyed());
    EXPECT_EQ(TimeManager::Instance(), m_Manager);

    // Destroying the manager's object must also clear the instance, or Instance() would keep
    // pointing at it.
    engine::GameObject::Destroy(m_Manager->Owner());
    EXPECT_EQ(TimeManager::Instance(), nullptr);
}

TEST_F(Timers, ATimeOfZeroFinishesBeforeAddTimerReturns) {
    m_Manager->AddTimer("T", 0.0f, Finish(), Updates());
    EXPECT_EQ(TakeCalls(), (Calls{".finish"}));
    // A finished timer stays in the list until a later frame's walk removes it, so it can still be
    // looked up here.
    ASSERT_NE(m_Manager->GetTimer("T"), nullptr);
    EXPECT_TRUE(m_Manager->GetTimer("T")->IsFinish);
    EXPECT_EQ(m_Manager->GetTime("T"), 0.0f);

    Frames(1, 0.01);
    EXPECT_EQ(m_Manager->GetTimer("T"), nullptr);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, WholeSecondsReportEverySecondAndFinishOnce) {
    m_Manager->AddTimer("T", 5.0f, Finish(), Updates());
    EXPECT_EQ(TakeCalls(), (Calls{"5"}));
    // Ten half-second frames make five seconds. Every second frame completes a step, and the step
    // that reaches 0 calls finish without reporting "0" first.
    Frames(10, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{"4", "3", "2", "1", ".finish"}));
    Frames(4, 0.5);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(m_Manager->GetTimer("T"), nullptr);
}

TEST_F(Timers, AFractionFinishesOnTheFirstStepAtOrBelowZero) {
    m_Manager->AddTimer("T", 3.5f, Finish(), Updates());
    // Seven frames are 3.5 seconds, yet only three whole steps have passed and 0.5 remains. The
    // eighth frame completes the fourth step, which takes the time to -0.5 and finishes the timer.
    Frames(7, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{"3.5", "2.5", "1.5", "0.5"}));
    Frames(1, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{".finish"}));
}

TEST_F(Timers, ALongFrameTakesOneStepAndTheRestCatchesUpOnePerFrame) {
    m_Manager->AddTimer("T", 10.0f, Finish(), Updates(), 1.0f, true);
    TakeCalls();
    // Five seconds are owed after this frame, but only one step is taken, from 10 to 9. The next
    // four short frames pay off one step each, down to 5, and then less than a whole step is left
    // over.
    Frames(1, 5.0);
    EXPECT_EQ(TakeCalls(), (Calls{"9"}));
    Frames(4, 0.01);
    EXPECT_EQ(TakeCalls(), (Calls{"8", "7", "6", "5"}));
    Frames(1, 0.01);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, GameTimeTimersRunWithTheTimeScaleAndRealTimeOnesDoNot) {
    m_Manager->AddTimer(GameDefine::ShopFreeChestTimer, 100.0f, nullptr, Updates("chest"));
    m_Manager->AddTimer(GameDefine::AdsProfitTimer, 100.0f, nullptr, Updates("ads"), 1.0f, true);
    // At scale 20 each quarter-second frame adds five game seconds. Four frames still take only
    // four steps, so the chest timer stands at 96, while the real-time timer has seen one second
    // and stands at 99.
    m_Engine.Clock().TimeScale = 20.0f;
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(m_Manager->GetTime(GameDefine::ShopFreeChestTimer), 96.0f);
    EXPECT_FLOAT_EQ(m_Manager->GetTime(GameDefine::AdsProfitTimer), 99.0f);
    // Twenty game seconds went by in that real second; the other sixteen steps come one per frame.
    Frames(16, 0.0);
    EXPECT_FLOAT_EQ(m_Manager->GetTime(GameDefine::ShopFreeChestTimer), 80.0f);
    EXPECT_FLOAT_EQ(m_Manager->GetTime(GameDefine::AdsProfitTimer), 99.0f);
    // The debt is paid, so a further frame of no length must change nothing.
    Frames(1, 0.0);
    EXPECT_FLOAT_EQ(m_Manager->GetTime(GameDefine::ShopFreeChestTimer), 80.0f);
}

// ClearTimer sets the remaining time to zero but calls nothing itself. The next frame finishes the
// timer even though a whole step has not gone by, and other timers are left alone.
TEST_F(Timers, ClearTimerRunsTheTimerOutAtTheNextFrameStep) {
    m_Manager->AddTimer("A", 50.0f, Finish("A"), Updates("A"));
    m_Manager->AddTimer("B", 50.0f, Finish("B"), Updates("B"));
    TakeCalls();
    m_Manager->ClearTimer("A");
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_EQ(m_Manager->GetTime("A"), 0.0f);
    Frames(1, 0.001);
    EXPECT_EQ(TakeCalls(), (Calls{"A.finish"}));
    EXPECT_FLOAT_EQ(m_Manager->GetTime("B"), 50.0f);
}

// The empty name stands for the whole list, and the finish callbacks come in the order in which
// the timers were added.
TEST_F(Timers, ClearTimerWithTheEmptyNameFinishesEveryTimer) {
    m_Manager->AddTimer("A", 50.0f, Finish("A"), nullptr);
    m_Manager->AddTimer("B", 5.0f, Finish("B"), nullptr);
    m_Manager->ClearTimer("");
    EXPECT_TRUE(TakeCalls().empty());
    Frames(1, 0.001);
    EXPECT_EQ(TakeCalls(), (Calls{"A.finish", "B.finish"}));
}

TEST_F(Timers, AddTimeChangesTheRemainingTimeWithoutAReport) {
    m_Manager->AddTimer("T", 10.0f, Finish(), Updates());
    TakeCalls();
    EXPECT_FLOAT_EQ(m_Manager->AddTime("T", 5.0f), 15.0f);
    // The time may go below zero, here 15 - 20 = -5. AddTime does not finish the timer; that is
    // left to the next frame.
    EXPECT_FLOAT_EQ(m_Manager->AddTime("T", -20.0f), -5.0f);
    EXPECT_TRUE(TakeCalls().empty());
    Frames(1, 0.001);
    EXPECT_EQ(TakeCalls(), (Calls{".finish"}));
}

TEST_F(Timers, GetTimeAndAddTimeWarnAboutAMissingTimer) {
    std::vector<std::string> warnings;
    engine::LogSink previous = engine::SetLogSink([&warnings](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(text);
        }
    });
    EXPECT_EQ(m_Manager->GetTime("Missing"), -1.0f);
    // The result is -1 and not -1 + 3, so a missing timer gives the same value here as in GetTime.
    EXPECT_EQ(m_Manager->AddTime("Missing", 3.0f), -1.0f);
    // The sink holds a reference to the local list of warnings, so the previous sink is put back
    // before the test ends.
    engine::SetLogSink(std::move(previous));
    EXPECT_EQ(warnings, (std::vector<std::string>{"没有创建倒计时：Missing", "没有创建倒计时：Missing"}));
}

// None of these calls may create a timer as a side effect.
TEST_F(Timers, OperationsOnAMissingNameDoNothing) {
    m_Manager->AddUpdate("Missing", Updates());
    m_Manager->AddFinish("Missing", Finish());
    m_Manager->UpdateTimer("Missing");
    m_Manager->ClearTimer("Missing");
    EXPECT_EQ(m_Manager->GetTimer("Missing"), nullptr);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, AddingUnderTheSameNameMergesIntoOneTimer) {
    m_Manager->AddTimer("T", 5.0f, Finish("first"), Updates("first"), 1.0f);
    // The second call replaces the time and the step and puts its callbacks behind the first ones.
    // The report made on adding goes to both, hence "first3" before "second3".
    m_Manager->AddTimer("T", 3.0f, Finish("second"), Updates("second"), 0.5f);
    EXPECT_EQ(TakeCalls(), (Calls{"first5", "first3", "second3"}));
    Timer* timer = m_Manager->GetTimer("T");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->TimerStep, 0.5f);
    Frames(1, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{"first2.5", "second2.5"}));
    // Five steps of 0.5 take the timer from 2.5 to 0, and the last one gives the two finishes.
    Frames(5, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{"first2", "second2", "first1.5", "second1.5", "first1", "second1",
                                  "first0.5", "second0.5", "first.finish", "second.finish"}));
}

TEST_F(Timers, AttachedCallbacksGetAReportOnRequestWithoutUsingTime) {
    m_Manager->AddTimer("T", 5.0f, nullptr, nullptr);
    m_Manager->AddUpdate("T", Updates("panel"));
    m_Manager->AddFinish("T", Finish("panel"));
    // Adding callbacks to a running timer reports nothing, so a panel asks for the current time
    // itself. The request takes no step and the time stays at 5.
    m_Manager->UpdateTimer("T");
    EXPECT_EQ(TakeCalls(), (Calls{"panel5"}));
    EXPECT_EQ(m_Manager->GetTime("T"), 5.0f);
    m_Manager->ClearTimer("T");
    // With the time already at zero, the request finishes the timer at once, without waiting for a
    // frame.
    m_Manager->UpdateTimer("T");
    EXPECT_EQ(TakeCalls(), (Calls{"panel.finish"}));
}

TEST_F(Timers, NullCallbacksAddNothing) {
    void (*noFunction)(float) = nullptr;
    // An empty std::function, a null function pointer, nullptr and a default-built callback all
    // mean no callback. None may enter the lists, since calling an empty std::function throws.
    m_Manager->AddTimer("T", 5.0f, TimerFinish(std::function<void()>()), TimerUpdate(noFunction));
    m_Manager->AddUpdate("T", nullptr);
    m_Manager->AddFinish("T", TimerFinish());
    Timer* timer = m_Manager->GetTimer("T");
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->OnUpdate.empty());
    EXPECT_TRUE(timer->OnFinish.empty());
}

TEST_F(Timers, AStepThatIsNotPositiveFallsBackToOneSecond) {
    std::vector<std::string> warnings;
    engine::LogSink previous = engine::SetLogSink(
        [&warnings](engine::LogLevel, std::string_view text) { warnings.emplace_back(text); });
    // A step of 0 would never bring the time down, so one second is used and a single warning
    // logged; two seconds then run as 2, 1, finish.
    m_Manager->AddTimer("T", 2.0f, Finish(), Updates(), 0.0f);
    engine::SetLogSink(std::move(previous));
    EXPECT_EQ(warnings.size(), 1u);
    Frames(4, 0.5);
    EXPECT_EQ(TakeCalls(), (Calls{"2", "1", ".finish"}));
}

TEST_F(Timers, CallbacksOfADestroyedPanelAreDroppedAndTheOthersStillRun) {
    auto* panel = engine::GameObject::Create("UIPanel")->AddComponent<Panel>();
    m_Manager->AddTimer("T", 5.0f, nullptr, Updates("screen"));
    TakeCalls();
    // Bound ties a callback to the life of an object, given here as a component and below as the
    // game object itself.
    m_Manager->AddUpdate("T", TimerUpdate::Bound(panel, [this](float) { m_Calls.push_back("panel"); }));
    m_Manager->AddFinish("T",
                         TimerFinish::Bound(panel->Owner(), [this] { m_Calls.push_back("panel.finish"); }));
    m_Manager->AddFinish("T", Finish("screen"));
    m_Manager->UpdateTimer("T");
    EXPECT_EQ(TakeCalls(), (Calls{"screen5", "panel"}));

    engine::GameObject::Destroy(panel->Owner());
    Frames(5, 1.0);
    EXPECT_EQ(TakeCalls(), (Calls{"screen4", "screen3", "screen2", "screen1", "screen.finish"}));
    Timer* timer = m_Manager->GetTimer("T");
    ASSERT_NE(timer, nullptr);
    // The dead panel's entries have been removed from both lists and not merely skipped; only the
    // screen's own callbacks are left.
    EXPECT_EQ(timer->OnUpdate.size(), 1u);
    EXPECT_EQ(timer->OnFinish.size(), 1u);
}

TEST_F(Timers, ACallbackWhosePanelAnEarlierCallbackDestroysIsSkipped) {
    auto* panel = engine::GameObject::Create("UIPanel")->AddComponent<Panel>();
    m_Manager->AddTimer("T", 5.0f, nullptr, [panel](float time) {
        // Adding the timer reports 5 at once, when the panel is still needed for the binding
        // below. The check delays the destruction to the first step, at 4.
        if (time < 5.0f) {
            engine::GameObject::Destroy(panel->Owner());
        }
    });
    m_Manager->AddUpdate("T", TimerUpdate::Bound(panel, [this](float) { m_Calls.push_back("panel"); }));
    // Both callbacks belong to the same report, so whether the owner is alive has to be tested
    // just before each call and not once for the whole list.
    Frames(1, 1.0);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, TimersAddedByCallbacksDuringTheWalkAreSteppedInTheSameFrame) {
    m_Manager->AddTimer(
        "A", 1.0f,
        [this] {
            m_Calls.push_back("A.finish");
            m_Manager->AddTimer("Now", 0.0f, Finish("Now"), nullptr);
            m_Manager->AddTimer("Later", 3.0f, Finish("Later"), Updates("Later"));
        },
        nullptr);
    Frames(1, 1.0);
    // "Later" reports its full time when added, then takes its first step in the same walk; "Now"
    // finished inside AddTimer and is not finished again by the walk.
    EXPECT_EQ(TakeCalls(), (Calls{"A.finish", "Now.finish", "Later3", "Later2"}));
    // This walk drops "Now", which finished during the last frame, and takes "Later" from 2 to 1.
    Frames(1, 1.0);
    EXPECT_EQ(TakeCalls(), (Calls{"Later1"}));
    EXPECT_EQ(m_Manager->GetTimer("Now"), nullptr);
}

TEST_F(Timers, ClearCallTimerInsideACallbackEmptiesTheListAndEndsTheWalk) {
    m_Manager->AddTimer("A", 5.0f, nullptr, [this](float time) {
        m_Calls.push_back("A");
        // The report on adding passes 5 and must not clear the list, or "B" would be added to a
        // list already emptied.
        if (time < 5.0f) {
            m_Manager->ClearCallTimer();
        }
    });
    m_Manager->AddTimer("B", 5.0f, nullptr, Updates("B"));
    TakeCalls();
    // "A" clears the list from inside its own callback, so the walk has to stop there; "B" gets no
    // step and no report.
    Frames(1, 1.0);
    EXPECT_EQ(TakeCalls(), (Calls{"A"}));
    EXPECT_EQ(m_Manager->GetTimer("A"), nullptr);
    EXPECT_EQ(m_Manager->GetTimer("B"), nullptr);
    Frames(2, 1.0);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, ClearCallTimerDropsEveryTimerWithoutCallingBack) {
    m_Manager->AddTimer("A", 5.0f, Finish("A"), nullptr);
    // "B" has already finished inside AddTimer but is still listed, so both running and finished
    // timers are covered.
    m_Manager->AddTimer("B", 0.0f, Finish("B"), nullptr);
    TakeCalls();
    m_Manager->ClearCallTimer();
    EXPECT_EQ(m_Manager->GetTimer("A"), nullptr);
    EXPECT_EQ(m_Manager->GetTimer("B"), nullptr);
    // Six seconds are longer than the five of "A", so a timer that had survived would show up.
    Frames(6, 1.0);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(Timers, ACallbackMaySubscribeToItsOwnTimerForTheNextReport) {
    m_Manager->AddTimer("T", 3.0f, nullptr, [this](float time) {
        m_Calls.push_back("first");
        // The new callback joins the list while that list is being called. It is left out of the
        // report under way and first hears the next one, "late2".
        if (time == 3.0f) {
            m_Manager->AddUpdate("T", Updates("late"));
        }
    });
    EXPECT_EQ(TakeCalls(), (Calls{"first"}));
    Frames(1, 1.0);
    EXPECT_EQ(TakeCalls(), (Calls{"first", "late2"}));
}

TEST_F(Timers, RestartingAFinishedTimerFromItsFinishStartsAFreshCountdown) {
    int rounds = 0;
    TimerFinish restart;
    // The callback passes itself on, so it captures the variable by reference, and that variable
    // must be declared before the assignment. Both locals have to outlive the frames below.
    restart = [this, &rounds, &restart] {
        m_Calls.push_back("finish");
        if (++rounds < 2) {
            m_Manager->AddTimer("Loop", 2.0f, restart, Updates());
        }
    };
    m_Manager->AddTimer("Loop", 2.0f, restart, Updates());
    Frames(6, 1.0);
    // Each round shows one "2" and one "1". Had the new countdown merged with the finished timer,
    // the old update callback would still be there and the second round would report twice.
    EXPECT_EQ(TakeCalls(), (Calls{"2", "1", "finish", "2", "1", "finish"}));
    Frames(1, 1.0);
    EXPECT_EQ(m_Manager->GetTimer("Loop"), nullptr);
}
