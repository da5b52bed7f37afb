#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

// World transforms are cached: every way an object or one of its ancestors can move must show in
// the next read, however deep the object sits.
TEST(Transform, WorldFollowsEveryMoveOfTheObjectAndItsAncestors) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
    ExpectNear(leaf->Position(), {1.0f, 0.0f, 0.0f});

    root->SetLocalPosition({0.0f, 0.0f, 10.0f});
    ExpectNear(leaf->Position(), {1.0f, 0.0f, 10.0f});

    middle->SetLocalScale(glm::vec3(2.0f));
    ExpectNear(leaf->Position(), {2.0f, 0.0f, 10.0f});

    root->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    ExpectNear(leaf->Position(), {0.0f, 0.0f, 8.0f});
    ExpectNear(leaf->Forward(), {1.0f, 0.0f, 0.0f});
    middle->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    ExpectNear(leaf->Forward(), {0.0f, 0.0f, -1.0f});
    middle->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    ExpectNear(leaf->Forward(), {1.0f, 0.0f, 0.0f});

    leaf->SetLocalPosition({0.0f, 1.0f, 0.0f});
    ExpectNear(leaf->Position(), {0.0f, 2.0f, 10.0f});

    // Placing in the world goes through the parent's inverse, which must follow the parent too.
    leaf->SetPosition({3.0f, 4.0f, 5.0f});
    ExpectNear(leaf->Position(), {3.0f, 4.0f, 5.0f});
    root->SetLocalPosition({0.0f, 0.0f, 0.0f});
    leaf->SetPosition({3.0f, 4.0f, 5.0f});
    ExpectNear(leaf->Position(), {3.0f, 4.0f, 5.0f});
    ExpectNear(glm::vec3(leaf->LocalToWorld()[3]), {3.0f, 4.0f, 5.0f});

    // A new parent keeps the local transform, so the world one changes.
    GameObject* other = GameObject::Create("Other");
    other->SetLocalPosition({100.0f, 0.0f, 0.0f});
    const glm::vec3 local = leaf->LocalPosition();
    leaf->SetParent(other);
    ExpectNear(leaf->Position(), local + glm::vec3(100.0f, 0.0f, 0.0f));
    ExpectNear(leaf->Forward(), {0.0f, 0.0f, 1.0f});
    leaf->SetParent(nullptr);
    ExpectNear(leaf->Position(), local);
}
