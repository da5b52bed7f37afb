/*
 * Checks the small procedural animations: the bob and limb swing of a walking figure, and effects
 * that burst once or loop. A walk is produced by moving the parent object between frames, and the
 * animated body below it is then inspected. Played frames must follow each move, since a frame
 * without movement counts as standing still. The last tests load the shipped people prefabs and
 * check that they hold the named parts this animation needs.
 */
#include "passengers/WalkBob.h"

#include "ArrivalComponentsFixture.h"
#include "app/GameComponents.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/render/MeshRenderer.h"
#include "passengers/EffectBurst.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

TEST_F(ArrivalTest, AWalkingFigureBobsAndSwingsItsLimbsInOppositeBeatsAndStandsStraightWhenStill) {
    engine::GameObject* figure = engine::GameObject::Create("Figure", m_Airport);
    engine::GameObject* body = engine::GameObject::Create("Body", figure);
    engine::GameObject* left = engine::GameObject::Create("LegL", body);
    engine::GameObject* right = engine::GameObject::Create("LegR", body);
    // The two swing lists name children of the body, and their limbs swing in opposite phase.
    auto* walk = AddConfigured<WalkBob>(body, {{"m_SwingA", {"LegL"}}, {"m_SwingB", {"LegR"}}});

    float highest = 0.0f;
    bool opposite = true;
    for (int frame = 0; frame < 30; ++frame) {
        // The parent moves, not the body: the body's own local height is where the bob appears.
        figure->SetPosition(figure->Position() + glm::vec3(0.05f, 0.0f, 0.0f));
        Play(1.0 / 60.0);
        highest = std::max(highest, body->LocalPosition().y);
        const float a = glm::pitch(left->LocalRotation());
        const float b = glm::pitch(right->LocalRotation());
        // Accumulated over the whole walk, so a single frame with limbs out of step fails the
        // test. Opposite pitches sum to nearly zero.
        opposite = opposite && std::abs(a + b) < 1e-4f;
    }
    EXPECT_TRUE(walk->IsWalking());
    EXPECT_GT(highest, 0.02f);
    EXPECT_TRUE(opposite);
    EXPECT_GT(std::abs(glm::pitch(left->LocalRotation())), 0.01f);

    // One frame without movement is enough to end the walk and bring the body and limbs back to
    // rest.
    Play(1.0 / 60.0);
    EXPECT_FALSE(walk->IsWalking());
    EXPECT_FLOAT_EQ(body->LocalPosition().y, 0.0f);
    EXPECT_NEAR(glm::pitch(left->LocalRotation()), 0.0f, 1e-5f);

    // A figure that stood for a while walks off again with its first step.
    Play(1.0);
    for (int frame = 0; frame < 10; ++frame) {
        figure->SetPosition(figure->Position() + glm::vec3(0.0f, 0.0f, 0.05f));
        Play(1.0 / 60.0);
    }
    EXPECT_TRUE(walk->IsWalking());
    EXPECT_GT(std::abs(glm::pitch(left->LocalRotation())), 0.01f);
}

TEST_F(ArrivalTest, AFigureWalkingThroughFramesNobodyDrawsShowsTheRightStepInTheNextDrawnOne) {
    engine::GameObject* figure = engine::GameObject::Create("Figure", m_Airport);
    engine::GameObject* body = engine::GameObject::Create("Body", figure);
    engine::GameObject::Create("LegL", body);
    auto* walk = AddConfigured<WalkBob>(body, {{"m_SwingA", {"LegL"}}, {"m_StepsPerSecond", 2.4}});
    constexpr float Pi = 3.14159265f;
    float phase = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        figure->SetPosition(figure->Position() + glm::vec3(0.05f, 0.0f, 0.0f));
        // Frames 0 to 18 are stepped without drawing, and the pose is checked after the one drawn
        // frame, so skipped frames still have to advance the step.
        m_Engine.Step(1.0 / 60.0, /*draw=*/frame == 19);
        // One step is half a turn of the sine, so the phase grows by 2.4 * Pi per second. After 20
        // frames it is about 2.51, and the height about 0.59 * 0.06 = 0.035. The engine's own
        // delta is used so that both sums add the same time.
        phase = std::fmod(phase + engine::Time::DeltaTime() * 2.4f * Pi, 2.0f * Pi);
    }
    EXPECT_TRUE(walk->IsWalking());
    EXPECT_NEAR(body->LocalPosition().y, std::abs(std::sin(phase)) * 0.06f, 1e-4f);
}

TEST_F(ArrivalTest, AnEffectWithALifetimeEndsItselfAndALoopingOneKeepsGoing) {
    engine::GameObject* spark = engine::GameObject::Create("Spark", m_Airport);
    engine::GameObject* piece = engine::GameObject::Create("Piece", spark);
    piece->SetLocalPosition({0.1f, 0.0f, 0.0f});
    AddConfigured<EffectBurst>(spark, {{"m_Lifetime", 0.8}, {"m_Spread", 1.0}, {"m_Rise", 0.5}});
    engine::GameObject* smoke = engine::GameObject::Create("Smoke", m_Airport);
    engine::GameObject::Create("Puff", smoke);
    // A lifetime of 0 means no end: the effect repeats with its period.
    AddConfigured<EffectBurst>(smoke, {{"m_Lifetime", 0}, {"m_Period", 1.0}, {"m_Rise", 1.0}});
    // The spark removes itself later, so its life is watched through a token instead of through
    // the pointer.
    const engine::LifeToken sparkLife = spark->Life();

    Play(0.4);
    EXPECT_GT(piece->LocalPosition().x, 0.5f) << "it flies outward";
    EXPECT_GT(piece->LocalPosition().y, 0.2f) << "and up";
    // 0.9 seconds in total, just past the lifetime of 0.8.
    Play(0.5);
    EXPECT_FALSE(sparkLife.IsAlive());
    Play(5.0);
    EXPECT_NE(m_Airport->FindChild("Smoke"), nullptr);
}

} // namespace

namespace {

// The shipped figures, as the passenger factory loads them.
class ShippedFigures : public testsupport::GameTest, public ::testing::WithParamInterface<int> {
protected:
    ShippedFigures() {
        // Prefabs are read from the source tree's resources, and the game's components are
        // registered before one is instantiated.
        engine::Resources::SetRoot(std::filesystem::path(SKYHUB_SOURCE_DIR) / "resources");
        RegisterGameComponents();
    }
};

TEST_P(ShippedFigures, HaveFourModelledLimbsThatSwingWhileTheFigureWalks) {
    engine::GameObject* figure = engine::Prefab::Instantiate("Prefabs/People/" + std::to_string(GetParam()));
    ASSERT_NE(figure, nullptr);
    engine::GameObject* body = figure->FindChild("Body");
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetComponent<WalkBob>(), nullptr);
    for (const char* limb : {"LegL", "LegR", "ArmL", "ArmR"}) {
        // A missing limb stops the test here, before its renderer is asked for.
        engine::GameObject* object = body->FindChild(limb);
        ASSERT_NE(object, nullptr) << limb;
        auto* renderer = object->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << limb;
        EXPECT_NE(renderer->GetModel(), nullptr) << limb;
    }
    ASSERT_NE(figure->FindChild("Emoji"), nullptr);
    EXPECT_FALSE(figure->FindChild("Emoji")->ActiveSelf()) << "the badge waits until a passenger gives up";

    for (int frame = 0; frame < 10; ++frame) {
        // The whole figure is moved, as a walking passenger would be, and the swing is read from
        // one leg of the body below.
        figure->SetPosition(figure->Position() + glm::vec3(0.0f, 0.0f, 0.08f));
        m_Engine.Step(1.0 / 60.0);
    }
    EXPECT_GT(std::abs(glm::pitch(body->FindChild("LegL")->LocalRotation())), 0.01f);
}

// The values are the file names of the prefabs in the People folder.
INSTANTIATE_TEST_SUITE_P(Models, ShippedFigures, ::testing::Values(0, 1, 2));

} // namespace
