/*
 * Places box colliders in an engine without a window and casts rays at them, mostly straight down
 * from y = 100, so that a surface at height h is hit at distance 100 - h. The tests cover the
 * choice of the nearest hit, the colliders that are left out, and how a box follows the transforms
 * of its object and parent or takes its size from a model.
 */
#include "engine/render/Physics.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // The object keeps its default scale, so the size is in world units and the top face lies at
    // position.y + size.y / 2.
    BoxCollider* Box(const char* name, glm::vec3 position, glm::vec3 size) {
        GameObject* object = GameObject::Create(name);
        object->SetLocalPosition(position);
        auto* collider = object->AddComponent<BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
    Engine m_Engine;
};

// Straight down from high above.
Ray DownFrom(float x, float z) {
    return {{x, 100, z}, {0, -1, 0}};
}

} // namespace

TEST_F(PhysicsTest, ReturnsTheNearestHit) {
    Box("Low", {0, 1, 0}, glm::vec3(2));
    BoxCollider* high = Box("High", {0, 5, 0}, glm::vec3(2));
    auto hit = Physics::Raycast(DownFrom(0, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider, high);
    // High spans 4 to 6 in Y, so the ray travels 100 - 6 = 94; the top of Low, at 2, would be 98
    // away.
    EXPECT_NEAR(hit->Distance, 94, 1e-4);
    EXPECT_NEAR(hit->Point.y, 6, 1e-4);
    EXPECT_NEAR(hit->Normal.y, 1, 1e-6);
    EXPECT_EQ(hit->Object()->Name(), "High");
}

TEST_F(PhysicsTest, SkipsCollidersThatAreOffOrOutOfReach) {
    BoxCollider* low = Box("Low", {0, 1, 0}, glm::vec3(2));
    BoxCollider* high = Box("High", {0, 5, 0}, glm::vec3(2));
    // High stays disabled from here on, so the results below depend on Low alone.
    high->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(DownFrom(0, 0))->Collider, low);
    low->Owner()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(DownFrom(0, 0)));
    low->Owner()->SetActive(true);
    EXPECT_FALSE(Physics::Raycast(DownFrom(0, 0), 90.0f)) << "the top of Low is 98 units away";
    // No frame is stepped after Destroy, so the collider has to drop out of ray casts at once.
    GameObject::Destroy(low->Owner());
    EXPECT_FALSE(Physics::Raycast(DownFrom(0, 0)));
}

TEST_F(PhysicsTest, FollowsTheTransformOfTheCollider) {
    struct Case {
        const char* What;
        Ray Probe;
        bool Hits;
    };
    // A 4×1×1 box turned 90° about Y (so 1 wide in X, 4 long in Z), under a parent scaled ×2.
    GameObject* parent = GameObject::Create("Parent");
    parent->SetLocalScale(glm::vec3(2));
    GameObject* bar = GameObject::Create("Bar", parent);
    bar->SetLocalEulerAngles({0, 90, 0});
    // Half the length is 2 and half the width 0.5. The parent doubles both, so the bar reaches ±4
    // in Z and ±1 in X and Y: 3.9 hits where 4.1 misses.
    bar->AddComponent<BoxCollider>()->SetSize({4, 1, 1});
    const Case cases[] = {
        {"along the turned length", DownFrom(0, 3.9f), true},
        {"past the end", DownFrom(0, 4.1f), false},
        {"beside the narrow side", DownFrom(1.1f, 0), false},
        {"from inside", {{0, 0, 0}, {1, 0, 0}}, true},
        {"sideways, pointing away", {{-5, 0, 0}, {-1, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::Raycast(c.Probe).has_value(), c.Hits) << c.What;
    }
    EXPECT_NEAR(Physics::Raycast(DownFrom(0, 0))->Distance, 99, 1e-4)
        << "top at y = 1 after the parent's scale";
}

TEST_F(PhysicsTest, AnUnsizedColliderFitsItsModel) {
    GameObject* object = GameObject::Create("Crate");
    // Kept inactive while it is put together, so that model and collider are both in place when it
    // becomes active.
    object->SetActive(false);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetModel(std::make_shared<const Model>(
        std::vector<ModelPart>{{PrimitiveShape::Box, {0, 1, 0}, {}, {2, 2, 2}, glm::vec4(1), {}}}));
    auto* collider = object->AddComponent<BoxCollider>();
    object->SetActive(true);
    EXPECT_EQ(collider->Center(), glm::vec3(0, 1, 0));
    EXPECT_EQ(collider->Size(), glm::vec3(2));
    EXPECT_NEAR(Physics::Raycast(DownFrom(0.9f, 0.9f))->Point.y, 2, 1e-4);
}
