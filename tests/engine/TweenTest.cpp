/*
 * Steps an engine by chosen amounts of time and checks what its tweens have done to objects, to
 * plain values and to a list of callback names. The fixture holds the engine and one object; a
 * test starts tweens, calls Run to let time pass in equal frames, then compares the results with
 * values worked out from the time played. Easing curves are tested first as plain functions,
 * followed by single tweens, the ways a tween can end, callbacks that change other tweens, and
 * sequences. Many tests ask for linear easing so that the expected value is a simple fraction of
 * the way.
 */
#include "engine/Tween.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// EXPECT_NEAR accepts a difference equal to the tolerance, so passing 0.0f demands the exact
// value. Tests use that where a finished tween must land on its target itself and not merely close
// to it.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TweenTest : public ::testing::Test {
protected:
    // Splits the time into equal frames, so the frame count is part of what a test checks:
    // Run(0.5, 1) is one long frame, Run(0.5, 5) is five of 0.1 s. The division is done in double
    // because seconds is a double.
    void Run(double seconds, int frames) {
        for (int i = 0; i < frames; ++i) {
            m_Engine.Step(seconds / frames);
        }
    }

    // Must stay above m_Object: members are initialised in the order they are declared, and
    // GameObject::Create has to run while an engine exists.
    Engine m_Engine;
    GameObject* m_Object = GameObject::Create("Box");
    // Callbacks append their names here, so one comparison checks both which callbacks ran and in
    // which order.
    std::vector<std::string> m_Events;
};

// ---- Easing ----

struct EaseCase {
    Ease ease;
    // The expected eased value at t = 0.5. The ends need no field, because each curve in the table
    // must give 0 at 0 and 1 at 1.
    double half;
};

class EaseAtKnownPoints : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtKnownPoints, StartsAtZeroEndsAtOneAndPassesTheMiddleAsExpected) {
    const EaseCase& c = GetParam();
    EXPECT_DOUBLE_EQ(EvaluateEase(c.ease, 0.0), 0.0);
    // The looser tolerance fits the table, whose irrational values are rounded to about six
    // digits: InSine gives 1 - cos(45°) = 0.29289321..., written as 0.292893.
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5), c.half, 1e-5);
    EXPECT_DOUBLE_EQ(EvaluateEase(c.ease, 1.0), 1.0);
}

// InElastic and OutElastic have no row here; the mirror test and the overshoot test below cover
// them. The Back rows lie outside 0..1 on purpose: InBack first pulls back below the start, and
// OutBack is already past the end at half time, by the same 0.0876975.
INSTANTIATE_TEST_SUITE_P(
    Families, EaseAtKnownPoints,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.5}, EaseCase{Ease::InSine, 0.292893}, EaseCase{Ease::OutSine, 0.707107},
        EaseCase{Ease::InOutSine, 0.5}, EaseCase{Ease::InQuad, 0.25}, EaseCase{Ease::OutQuad, 0.75},
        EaseCase{Ease::InOutQuad, 0.5}, EaseCase{Ease::InCubic, 0.125}, EaseCase{Ease::OutCubic, 0.875},
        EaseCase{Ease::InOutCubic, 0.5}, EaseCase{Ease::InQuart, 0.0625}, EaseCase{Ease::OutQuart, 0.9375},
        EaseCase{Ease::InOutQuart, 0.5}, EaseCase{Ease::InQuint, 0.03125}, EaseCase{Ease::OutQuint, 0.96875},
        EaseCase{Ease::InOutQuint, 0.5}, EaseCase{Ease::InExpo, 0.03125}, EaseCase{Ease::OutExpo, 0.96875},
        EaseCase{Ease::InOutExpo, 0.5}, EaseCase{Ease::InCirc, 0.133975}, EaseCase{Ease::OutCirc, 0.866025},
        EaseCase{Ease::InOutCirc, 0.5}, EaseCase{Ease::InBack, -0.0876975},
        EaseCase{Ease::OutBack, 1.0876975}, EaseCase{Ease::InOutBack, 0.5}, EaseCase{Ease::InOutElastic, 0.5},
        EaseCase{Ease::InBounce, 0.234375}, EaseCase{Ease::OutBounce, 0.765625},
        EaseCase{Ease::InOutBounce, 0.5}));

// Every "Out" ease is its "In" twin played backwards: Out(t) = 1 - In(1 - t).
TEST(EaseTwins, OutMirrorsIn) {
    const std::vector<std::pair<Ease, Ease>> twins = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    // Comparing each pair at many points catches a wrong curve that happens to pass through the
    // right middle. For the quadratic pair at t = 0.25, Out gives 0.4375 and In(0.75) = 0.5625,
    // which is 1 - 0.4375.
    for (const auto& [in, out] : twins) {
        for (double t = 0.05; t < 1.0; t += 0.05) {
            EXPECT_NEAR(EvaluateEase(out, t), 1.0 - EvaluateEase(in, 1.0 - t), 1e-9)
                << "ease " << static_cast<int>(out) << " at " << t;
        }
    }
}

// Finds the peak by sampling 1001 evenly spaced points, both ends included. The result is
// therefore the highest sample and can lie slightly under the true peak, which is why callers
// compare with a margin or a bound. It starts from 0, so it cannot report a negative peak.
double HighestValue(Ease ease) {
    double highest = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        highest = std::max(highest, EvaluateEase(ease, i / 1000.0));
    }
    return highest;
}

TEST(EaseShapes, BackOvershootsByATenthElasticWobblesBounceStaysInside) {
    EXPECT_NEAR(HighestValue(Ease::OutBack), 1.1, 0.002);
    EXPECT_GT(HighestValue(Ease::OutElastic), 1.05);
    EXPECT_LE(HighestValue(Ease::OutBounce), 1.0);
    // A bounce touches the floor before the end: the ball lands at 1/2.75 of the time.
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 1.0 / 2.75), 1.0, 1e-9);
    // Time past the end has to be clamped. Without that, OutQuad would follow its parabola back
    // down: 1 - (1 - 2)² = 0 instead of 1.
    EXPECT_DOUBLE_EQ(EvaluateEase(Ease::OutQuad, 2.0), 1.0);
}

// ---- Single tweens ----

TEST_F(TweenTest, MovesToTheEndAndCompletesOnce) {
    int completed = 0;
    Tween tween =
        Tween::LocalMove(m_Object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Steps of 0.1 do not add up to exactly 1 in binary floating point, yet after ten of them the
    // tween has to be finished and sit exactly on its target. The end value must therefore be set
    // as such, not left to the interpolation.
    Run(0.5, 5);
    ExpectNear(m_Object->LocalPosition(), {5, 0, 0});
    EXPECT_TRUE(tween.IsActive());
    Run(0.5, 5);
    ExpectNear(m_Object->LocalPosition(), {10, 0, 0}, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    // Time goes on after the end to show that a finished tween is gone: OnComplete does not run
    // again and nothing is left running.
    Run(1.0, 2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, EasesWithOutQuadUnlessTold) {
    Tween::Scale(m_Object, 3.0f, 1.0f);
    Run(0.5, 1);
    // Scale 1 -> 3 at OutQuad(0.5) = 0.75.
    ExpectNear(m_Object->LocalScale(), glm::vec3(2.5f));
}

TEST_F(TweenTest, CallsBackInOrder) {
    Tween::LocalMove(m_Object, {1, 0, 0}, 0.2f)
        .OnStart([&] { m_Events.push_back("start"); })
        .OnUpdate([&] { m_Events.push_back("update"); })
        .OnStepComplete([&] { m_Events.push_back("step"); })
        .OnComplete([&] { m_Events.push_back("complete"); })
        .OnKill([&] { m_Events.push_back("kill"); });
    // Three frames of 0.1 s for a tween of 0.2 s. The first gives start and update; the second
    // reaches the end and gives update, step, complete and kill; the third adds nothing. A natural
    // end thus reports OnKill too, after OnComplete.
    Run(0.3, 3);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

struct LoopCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Number of rounds; -1 repeats without end, so such a tween never completes by itself.
    int loops;
    LoopType type;
    double seconds;
    int frames;
    float expectedX;
    // How often OnStepComplete must have run, which is the number of rounds finished. The last
    // round counts as well, so a completed tween of three rounds reports three.
    int expectedSteps;
    bool expectedActive;
};

// Adds the parameter through WithParamInterface because TweenTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayTheirRoundsAndReportEachOne) {
    const LoopCase& c = GetParam();
    int steps = 0;
    int completed = 0;
    Tween tween = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { ++completed; });
    Run(c.seconds, c.frames);
    EXPECT_NEAR(m_Object->LocalPosition().x, c.expectedX, 1e-4f);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_EQ(tween.IsActive(), c.expectedActive);
    EXPECT_EQ(completed, c.expectedActive ? 0 : 1);
}

// Apart from the one long frame, each row steps by 0.25 s, which is exact in binary, so rounds end
// precisely on a frame. YoyoGoingBack: 1.25 s is a quarter into the second round, hence x = 1 -
// 0.25. OneLongFrame: 2.5 s at once must still report two rounds and stand halfway through the
// third. ForeverKeepsGoing: after ten rounds the eleventh runs forward again, so 10.5 s gives 0.5.
INSTANTIATE_TEST_SUITE_P(
    Rounds, TweenLoops,
    ::testing::Values(LoopCase{"RestartThreeRounds", 3, LoopType::Restart, 3.0, 12, 1.0f, 3, false},
                      LoopCase{"RestartMidSecondRound", 3, LoopType::Restart, 1.25, 5, 0.25f, 1, true},
                      LoopCase{"YoyoGoingBack", 2, LoopType::Yoyo, 1.25, 5, 0.75f, 1, true},
                      LoopCase{"YoyoEvenRoundsEndAtStart", 2, LoopType::Yoyo, 2.0, 8, 0.0f, 2, false},
                      LoopCase{"YoyoOddRoundsEndAtEnd", 3, LoopType::Yoyo, 3.0, 12, 1.0f, 3, false},
                      LoopCase{"OneLongFrameCountsEveryRound", 3, LoopType::Restart, 2.5, 1, 0.5f, 2, true},
                      LoopCase{"ForeverKeepsGoing", -1, LoopType::Yoyo, 10.5, 42, 0.5f, 10, true}),
    [](const ::testing::TestParamInfo<LoopCase>& round) { return std::string(round.param.name); });

TEST_F(TweenTest, WaitsForItsDelayAndReadsTheStartWhenItBegins) {
    bool started = false;
    Tween::LocalMove(m_Object, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        started = true;
    });
    Run(0.25, 1);
    EXPECT_FALSE(started);
    // Moved during the delay: the tween starts from here.
    m_Object->SetLocalPosition({4, 0, 0});
    // This frame uses up exactly the rest of the delay: the tween begins, with no time of its own
    // played yet, and the object stays at x = 4.
    Run(0.25, 1);
    EXPECT_TRUE(started);
    ExpectNear(m_Object->LocalPosition(), {4, 0, 0});
    // Half of the way from 4 to 10 is 7. A start read when the tween was created would give 5.
    Run(0.5, 1);
    ExpectNear(m_Object->LocalPosition(), {7, 0, 0});
}

TEST_F(TweenTest, RelativeMoveAddsToTheStart) {
    m_Object->SetLocalPosition({1, 2, 3});
    Tween::LocalMove(m_Object, {10, 0, -1}, 0.5f).SetRelative();
    Run(0.5, 5);
    ExpectNear(m_Object->LocalPosition(), {11, 2, 2});
}

TEST_F(TweenTest, WorldMoveUnderAMovedParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale(glm::vec3(2.0f));
    m_Object->SetParent(parent);
    // The target is a world position, while the parent sits at x = 100 and doubles its children's
    // size. Ending at world {0, 5, 0} means a local position of (0 - 100) / 2 = -50 and 5 / 2 =
    // 2.5.
    Tween::Move(m_Object, {0, 5, 0}, 0.5f);
    Run(0.5, 2);
    ExpectNear(m_Object->Position(), {0, 5, 0});
    ExpectNear(m_Object->LocalPosition(), {-50, 2.5f, 0});
}

// A relative turn goes the whole way round, in the direction asked, from any start; starting
// from a yaw of 270 degrees (where angle decomposition is ambiguous) is the hard case.
TEST_F(TweenTest, RelativeTurnSpinsThroughWholeCircles) {
    m_Object->SetLocalEulerAngles({0, 270, 0});
    // Three whole turns end in the orientation they began with, so blending between the start and
    // end rotations would show no movement. The angle itself has to be interpolated: -1080 degrees
    // in 4 s is -270 per second.
    Tween::LocalRotate(m_Object, {0, -1080, 0}, 4.0f).SetEase(Ease::Linear).SetRelative();
    Run(0.5, 1); // -135 degrees: yaw 135
    // Yaw turns +z toward +x, so the forward vector is (sin yaw, 0, cos yaw); at 135 degrees that
    // is (0.70711, 0, -0.70711).
    ExpectNear(m_Object->LocalRotation() * glm::vec3(0, 0, 1), {0.70711f, 0, -0.70711f});
    Run(0.5, 1); // -270 degrees: yaw 0
    ExpectNear(m_Object->LocalRotation() * glm::vec3(0, 0, 1), {0, 0, 1});
    Run(3.0, 3); // three whole turns: back where it began
    ExpectNear(m_Object->LocalRotation() * glm::vec3(0, 0, 1), {-1, 0, 0});
}

TEST_F(TweenTest, QuaternionTurnTakesTheShortestArc) {
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // Given a quaternion in place of angles, the tween turns straight toward it. Halfway through a
    // quarter turn the yaw is 45 degrees, so forward has equal x and z.
    Tween::LocalRotate(m_Object, quarter, 1.0f).SetEase(Ease::Linear);
    Run(0.5, 1);
    ExpectNear(m_Object->LocalRotation() * glm::vec3(0, 0, 1), {0.70711f, 0, 0.70711f});
}

TEST_F(TweenTest, FromShowsTheStartAtOnceAndEndsWhereTheObjectWas) {
    m_Object->SetLocalPosition({0, 3, 0});
    GameObject* other = GameObject::Create("Panel");
    Tween::Scale(other, 0.0f, 0.5f).From();
    // From swaps the roles: the given value is the start and the present one the end. With true
    // the value is an offset, so the move starts at 3 - 10 = -7, passes -2 at half time and ends
    // at 3. Both starts must show before any step, so that no frame is drawn with the old value.
    Tween::LocalMove(m_Object, {0, -10, 0}, 0.5f).SetEase(Ease::Linear).From(true);
    ExpectNear(other->LocalScale(), glm::vec3(0.0f));
    ExpectNear(m_Object->LocalPosition(), {0, -7, 0});
    Run(0.25, 1);
    ExpectNear(m_Object->LocalPosition(), {0, -2, 0});
    Run(0.25, 1);
    ExpectNear(other->LocalScale(), glm::vec3(1.0f));
    ExpectNear(m_Object->LocalPosition(), {0, 3, 0});
}

TEST_F(TweenTest, PunchSwingsAndComesBackToRest) {
    GameObject* springy = GameObject::Create("Springy");
    const glm::vec3 punch(0.25f);
    // The two punches differ just in their last argument. With 1.0 the scale must swing well below
    // its rest value of 1; with 0.0 it may swing out but not dip under 1 beyond rounding.
    Tween::PunchScale(m_Object, punch, 1.0f, 10, 1.0f).SetEase(Ease::Linear);
    Tween::PunchScale(springy, punch, 1.0f, 10, 0.0f).SetEase(Ease::Linear);
    float highest = 1.0f;
    float lowest = 1.0f;
    float lowestStiff = 1.0f;
    for (int i = 0; i < 100; ++i) {
        // Stepped by hand, because the extremes lie between the start and the end and have to be
        // sampled after every frame.
        m_Engine.Step(0.01);
        highest = std::max(highest, m_Object->LocalScale().x);
        lowest = std::min(lowest, m_Object->LocalScale().x);
        lowestStiff = std::min(lowestStiff, springy->LocalScale().x);
    }
    EXPECT_GT(highest, 1.2f);
    // The punch is an offset on the starting scale, so 1 + 0.25 is the most it may reach.
    EXPECT_LE(highest, 1.25f);
    EXPECT_LT(lowest, 0.85f);
    EXPECT_GE(lowestStiff, 1.0f - 1e-6f);
    ExpectNear(m_Object->LocalScale(), glm::vec3(1.0f), 1e-6f);
    ExpectNear(springy->LocalScale(), glm::vec3(1.0f), 1e-6f);
}

TEST_F(TweenTest, ValuesThroughGetterAndSetter) {
    float number = 0.0f;
    double precise = 1e12;
    int counter = 0;
    glm::vec4 colour(0.196f, 0.196f, 0.196f, 0.0f);
    glm::vec2 anchored(0.0f, -960.0f);
    Tween::To([&] { return number; }, [&](float v) { number = v; }, 8.0f, 1.0f).SetEase(Ease::Linear);
    // Needs interpolation in double. Near 1e12 neighbouring floats are 65536 apart, so a float
    // could not tell the start from the end, let alone hit the middle at 1e12 + 1.
    Tween::To<double>([&] { return precise; }, [&](double v) { precise = v; }, 1e12 + 2.0, 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<int>([&] { return counter; }, [&](int v) { counter = v; }, 5, 1.0f).SetEase(Ease::Linear);
    Tween::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 v) { colour = v; },
                         glm::vec4(0.6f, 0.6f, 0.6f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tween::To<glm::vec2>([&] { return anchored; }, [&](glm::vec2 v) { anchored = v; }, glm::vec2(0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5, 1);
    EXPECT_FLOAT_EQ(number, 4.0f);
    EXPECT_DOUBLE_EQ(precise, 1e12 + 1.0);
    EXPECT_EQ(counter, 3); // 2.5 rounds to the nearest whole count
    // 0.196 + (0.6 - 0.196) / 2 = 0.398.
    EXPECT_NEAR(colour.r, 0.398f, 1e-5f);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
    EXPECT_FLOAT_EQ(anchored.y, -480.0f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    GameObject* unscaled = GameObject::Create("Unscaled");
    Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween count real frame time instead of the clock's scaled time.
    Tween::LocalMove(unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    m_Engine.Clock().TimeScale = 20.0f;
    // The frame lasts 0.025 s unscaled, which the clock's factor of 20 turns into 0.5 s for the
    // ordinary tween alone.
    m_Engine.Step(0.025);
    EXPECT_NEAR(m_Object->LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(unscaled->LocalPosition().x, 0.025f, 1e-5f);
}

TEST_F(TweenTest, OwnTimeScaleSpeedsOneTweenUp) {
    Tween tween = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.1, 1);
    // The new speed affects only the time still to come: 0.1 s already played, plus 0.1 × 5, gives
    // 0.6. Rescaling the past as well would give 1.
    tween.SetTimeScale(5.0f);
    Run(0.1, 1);
    EXPECT_NEAR(m_Object->LocalPosition().x, 0.6f, 1e-5f);
}

TEST_F(TweenTest, PausedTweensHoldStill) {
    Tween tween = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.25, 1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    // The paused second is not made up for later. After Play the tween continues from 0.25, and
    // another quarter second takes it to 0.5.
    Run(1.0, 4);
    EXPECT_NEAR(m_Object->LocalPosition().x, 0.25f, 1e-5f);
    tween.Play();
    Run(0.25, 1);
    EXPECT_NEAR(m_Object->LocalPosition().x, 0.5f, 1e-5f);
}

// ---- Ending ----

TEST_F(TweenTest, DestroyedTargetDropsTheTweenSilently) {
    // Set by both OnComplete and OnKill, since losing the target must end the tween without either
    // of them. A direct Kill differs: it does report OnKill.
    bool called = false;
    int updates = 0;
    Tween tween = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f)
                      .OnComplete([&] { called = true; })
                      .OnKill([&] { called = true; })
                      .OnUpdate([&] { ++updates; });
    Run(0.5, 2);
    GameObject::Destroy(m_Object);
    const int updatesBefore = updates;
    Run(1.0, 3); // frees the object's memory in the first frame, then steps on
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

class Gauge : public Component {
public:
    float Level = 0.0f;
    // Points to a counter in the test, not in the component, so the count can still be read after
    // the gauge is destroyed. It must be set before the first step, because the setter writes
    // through it.
    int* Writes = nullptr;
};

TEST_F(TweenTest, DestroyedOwnerStopsAGetterSetterTween) {
    int writes = 0;
    Gauge* gauge = m_Object->AddComponent<Gauge>();
    gauge->Writes = &writes;
    // The lambdas hold a bare pointer to the gauge, and the tween cannot tell from them what they
    // depend on. SetOwner supplies that link; without it the setter would go on writing through
    // the pointer after the gauge is destroyed.
    Tween::To<float>([gauge] { return gauge->Level; },
                     [gauge](float level) {
                         gauge->Level = level;
                         ++*gauge->Writes;
                     },
                     1.0f, 1.0f)
        .SetOwner(gauge);
    Run(0.2, 2);
    const int before = writes;
    // Makes sure the tween was really writing; otherwise the unchanged count at the end would
    // prove nothing.
    EXPECT_GT(before, 0);
    Component::Destroy(gauge);
    Run(1.0, 4);
    EXPECT_EQ(writes, before);
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    int completed = 0;
    int killed = 0;
    Tween tween =
        Tween::LocalMove(m_Object, {8, 0, 0}, 1.0f).SetLoops(3).OnComplete([&] { ++completed; }).OnKill([&] {
            ++killed;
        });
    Run(0.1, 1);
    // Completing on kill skips the rest of all three rounds, not just the current one, and reports
    // both callbacks a single time.
    tween.Kill(true);
    ExpectNear(m_Object->LocalPosition(), {8, 0, 0}, 0.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    Run(1.0, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillWithoutCompleteStopsWhereItIs) {
    int completed = 0;
    int killed = 0;
    Tween tween = Tween::LocalMove(m_Object, {8, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { ++completed; })
                      .OnKill([&] { ++killed; });
    Run(0.25, 1);
    tween.Kill();
    // A quarter of the way to 8 is 2, and the object has to stay there however long the engine
    // runs on.
    Run(1.0, 2);
    ExpectNear(m_Object->LocalPosition(), {2, 0, 0});
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, CompletingAForeverLoopFinishesTheRoundUnderWay) {
    Tween tween =
        Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Run(1.5, 3); // second round, going back
    // An endless loop has no last round to jump to, so Complete takes the end of the present one.
    // In the second yoyo round that end is the starting point, 0.
    tween.Complete();
    ExpectNear(m_Object->LocalPosition(), {0, 0, 0});
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillAllTakesOnlyTheTargetsTweens) {
    GameObject* other = GameObject::Create("Other");
    Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f);
    Tween::Scale(m_Object, 2.0f, 1.0f);
    Tween kept = Tween::LocalMove(other, {1, 0, 0}, 1.0f);
    // Returns how many tweens it ended. No step has run yet, so the object is still at its origin
    // and must remain there.
    EXPECT_EQ(Tween::KillAll(m_Object), 2u);
    EXPECT_TRUE(kept.IsActive());
    Run(0.5, 1);
    ExpectNear(m_Object->LocalPosition(), {0, 0, 0});
    EXPECT_EQ(Tween::RunningCount(), 1u);
}

TEST_F(TweenTest, ZeroLengthTweenEndsAtItsFirstFrame) {
    int completed = 0;
    Tween::LocalMove(m_Object, {3, 0, 0}, 0.0f).OnComplete([&] { ++completed; });
    // Neither length nor frame time gives anything to divide by: elapsed over duration would be 0
    // / 0. The tween has to go straight to its end and complete in this very frame.
    m_Engine.Step(0.0);
    ExpectNear(m_Object->LocalPosition(), {3, 0, 0}, 0.0f);
    EXPECT_EQ(completed, 1);
}

// ---- Callbacks that change the tweens around them ----

TEST_F(TweenTest, CallbacksMayKillTheirTweenAndStartNewOnes) {
    GameObject* next = GameObject::Create("Next");
    Tween self;
    // The lambda refers to the variable, not to the handle's value, so it sees the handle assigned
    // here by the time the first update runs.
    self = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).OnUpdate([&] { self.Kill(); });
    // Hundreds of new tweens from one callback grow the pool while it is being stepped.
    Tween::LocalMove(next, {1, 0, 0}, 0.1f).OnComplete([next] {
        for (int i = 0; i < 300; ++i) {
            Tween::Scale(next, 2.0f, 0.1f);
        }
    });
    Run(0.1, 1);
    EXPECT_FALSE(self.IsActive());
    // The new tweens last 0.1 s, as long as the frame that created them. All 300 still running
    // shows that they were not stepped in that same frame.
    EXPECT_EQ(Tween::RunningCount(), 300u);
    Run(0.2, 2);
    EXPECT_EQ(Tween::RunningCount(), 0u);
    ExpectNear(next->LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenTest, AnEndedTweensHandleNeverControlsTheTweenReusingItsSlot) {
    Tween old = Tween::LocalMove(m_Object, {1, 0, 0}, 0.1f);
    Run(0.2, 2);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = Tween::LocalMove(m_Object, {5, 0, 0}, 1.0f);
    old.Kill();
    // If this reached the fresh tween, it would still be waiting out its delay after the one
    // second played below and could not arrive at x = 5.
    old.SetDelay(3.0f);
    EXPECT_TRUE(fresh.IsActive());
    Run(1.0, 4);
    ExpectNear(m_Object->LocalPosition(), {5, 0, 0});
}

// Uses no fixture because the test needs to end an engine itself. Tweens still running then are
// dropped without OnKill, and a handle kept from the first engine must neither look active nor
// affect a tween of the second.
TEST(TweenRunnerLife, GoesWithItsEngineAndTakesItsTweensAlong) {
    Tween kept;
    bool killCalled = false;
    {
        Engine engine;
        kept = Tween::LocalMove(GameObject::Create("A"), {1, 0, 0}, 1.0f).OnKill([&] { killCalled = true; });
        engine.Step(0.1);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(killCalled);
    Engine engine;
    GameObject* object = GameObject::Create("B");
    Tween::LocalMove(object, {2, 0, 0}, 1.0f);
    EXPECT_FALSE(kept.IsActive());
    kept.Kill();
    engine.Step(1.0);
    ExpectNear(object->LocalPosition(), {2, 0, 0});
}

// ---- Sequences ----

TEST_F(TweenTest, SequencePlaysItsTimeLineInOrder) {
    GameObject* banner = GameObject::Create("Banner");
    banner->SetLocalScale(glm::vec3(0.0f));
    // The time line: growing from 0 to 0.25 s, a pause until 3.25, "held" at that moment, then
    // shrinking and moving side by side until 3.5, where "hidden" and the sequence's own
    // OnComplete follow. Join shares the start of the part appended before it.
    TweenSequence::Create()
        .Append(Tween::Scale(banner, 1.0f, 0.25f).OnComplete([&] { m_Events.push_back("shown"); }))
        .AppendInterval(3.0f)
        .AppendCallback([&] { m_Events.push_back("held"); })
        .Append(Tween::Scale(banner, 0.0f, 0.25f).OnStart([&] { m_Events.push_back("hiding"); }))
        .Join(Tween::LocalMove(banner, {0, 1, 0}, 0.25f))
        .AppendCallback([&] { m_Events.push_back("hidden"); })
        .OnComplete([&] { m_Events.push_back("done"); });
    Run(0.25, 5);
    ExpectNear(banner->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(m_Events, (std::vector<std::string>{"shown"}));
    // Brings the time to 3.15 s, shortly before the pause ends, so the list must not have grown.
    Run(2.9, 29);
    EXPECT_EQ(m_Events.size(), 1u);
    Run(0.2, 2); // 3.35 s: held, and hiding halfway
    EXPECT_EQ(m_Events, (std::vector<std::string>{"shown", "held", "hiding"}));
    Run(0.2, 2);
    ExpectNear(banner->LocalScale(), glm::vec3(0.0f));
    ExpectNear(banner->LocalPosition(), {0, 1, 0});
    EXPECT_EQ(m_Events, (std::vector<std::string>{"shown", "held", "hiding", "hidden", "done"}));
    EXPECT_EQ(Tween::RunningCount(), 0u);
}

TEST_F(TweenTest, SequenceInOneLongFrameStillCallsEverythingInOrder) {
    // One frame of 5 s passes the whole half second. Callbacks must follow their place on the time
    // line, not the order of the calls here: "quarter" is added after the move yet comes before
    // its end, and "last", due at 0.5 s like "moved", comes after it.
    TweenSequence::Create()
        .AppendCallback([&] { m_Events.push_back("first"); })
        .Append(Tween::LocalMove(m_Object, {1, 0, 0}, 0.5f).OnComplete([&] { m_Events.push_back("moved"); }))
        .InsertCallback(0.25f, [&] { m_Events.push_back("quarter"); })
        .AppendCallback([&] { m_Events.push_back("last"); });
    m_Engine.Step(5.0);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"first", "quarter", "moved", "last"}));
}

TEST_F(TweenTest, SequenceInsideASequencePlaysAsOnePart) {
    TweenSequence inner =
        TweenSequence::Create().Append(Tween::LocalMove(m_Object, {1, 0, 0}, 0.5f)).AppendCallback([&] {
            m_Events.push_back("inner");
        });
    // The inner sequence takes up 0.5 to 1.0 s and the scale 0.25 to 0.75 s. Both callbacks fall
    // due at 1.0 s, and the inner one must come first because its part ends before the outer
    // callback is reached.
    TweenSequence::Create()
        .AppendInterval(0.5f)
        .Append(inner)
        .Insert(0.25f, Tween::Scale(m_Object, 2.0f, 0.5f))
        .AppendCallback([&] { m_Events.push_back("outer"); });
    Run(0.75, 3);
    EXPECT_TRUE(m_Events.empty());
    Run(0.25, 1);
    ExpectNear(m_Object->LocalPosition(), {1, 0, 0});
    ExpectNear(m_Object->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(m_Events, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(TweenTest, SequencedRelativeMovesReadTheirStartWhenReached) {
    TweenSequence::Create()
        .Append(Tween::LocalMove(m_Object, {0, 2, 0}, 0.5f).SetRelative())
        .Append(Tween::LocalMove(m_Object, {0, 2, 0}, 0.5f).SetRelative().SetDelay(0.25f));
    Run(0.5, 1);
    ExpectNear(m_Object->LocalPosition(), {0, 2, 0});
    // Shifts the object between the two moves. The second begins at 0.75 s, after its delay, and
    // must read {5, 2, 0} there to end at {5, 4, 0}; a start read when it was appended would give
    // {0, 2, 0}.
    m_Object->SetLocalPosition({5, 2, 0});
    Run(1.0, 4);
    ExpectNear(m_Object->LocalPosition(), {5, 4, 0});
}

TEST_F(TweenTest, RestartingSequenceRewindsAndCallsAgain) {
    int calls = 0;
    int rounds = 0;
    TweenSequence::Create()
        .Append(Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(Tween::LocalMove(m_Object, {1, 1, 0}, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnStepComplete([&] { ++rounds; });
    // A round lasts 2 s, as the callback takes no time. At 2.5 s y must be 0 again, so restarting
    // has undone the second move as well as the first. The callback's second turn is due at 3 s,
    // hence still one call.
    Run(2.5, 10); // second round, halfway along the first move
    ExpectNear(m_Object->LocalPosition(), {0.5f, 0, 0});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rounds, 1);
    Run(1.5, 6);
    ExpectNear(m_Object->LocalPosition(), {1, 1, 0});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rounds, 2);
}

TEST_F(TweenTest, YoyoSequencePlaysBackToTheStart) {
    TweenSequence::Create()
        .Append(Tween::LocalMove(m_Object, {2, 0, 0}, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::Scale(m_Object, 3.0f, 1.0f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // 2.5 s is half a second into the way back, which is 1.5 s on the time line: the scale there
    // is halfway between 1 and 3.
    Run(2.5, 10); // going back: the scale is halfway home, the move untouched yet
    ExpectNear(m_Object->LocalScale(), glm::vec3(2.0f));
    ExpectNear(m_Object->LocalPosition(), {2, 0, 0});
    Run(1.5, 6);
    ExpectNear(m_Object->LocalScale(), glm::vec3(1.0f));
    ExpectNear(m_Object->LocalPosition(), {0, 0, 0});
}

TEST_F(TweenTest, SequenceSkipsATweenWhoseTargetWentAndGoesOn) {
    GameObject* doomed = GameObject::Create("Doomed");
    bool finished = false;
    TweenSequence::Create()
        .Append(Tween::LocalMove(doomed, {1, 0, 0}, 1.0f))
        .Join(Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f))
        .OnComplete([&] { finished = true; });
    Run(0.5, 2);
    // Half of both moves is done. The part without a target drops out, while the other one and the
    // sequence's completion at 1 s go on as planned.
    GameObject::Destroy(doomed);
    Run(1.0, 4);
    EXPECT_TRUE(finished);
    ExpectNear(m_Object->LocalPosition(), {1, 0, 0});
}

TEST_F(TweenTest, KillingASequenceEndsItsTweens) {
    int killed = 0;
    Tween inner = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).OnKill([&] { ++killed; });
    TweenSequence sequence =
        TweenSequence::Create().Append(inner).OnKill([&] { ++killed; }).SetTarget(m_Object);
    Run(0.5, 1);
    // Counts the sequence as one: the tween inside it moves the same object but belongs to the
    // sequence. Its OnKill runs all the same, so killed reaches 2.
    EXPECT_EQ(Tween::KillAll(m_Object), 1u);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(killed, 2);
}

TEST_F(TweenTest, SequenceRefusesTweensThatAlreadyPlay) {
    Tween playing = Tween::LocalMove(m_Object, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.5, 1);
    TweenSequence sequence = TweenSequence::Create().Append(playing);
    Run(0.5, 1);
    // Still played by the runner on its own, not swallowed by the empty sequence.
    ExpectNear(m_Object->LocalPosition(), {1, 0, 0});
    // Nothing was added to the sequence, so it has no length and is already over after one frame.
    EXPECT_FALSE(sequence.IsActive());
}

} // namespace
