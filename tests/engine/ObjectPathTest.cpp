/*
 * Checks how ResolveObjectPath walks from a start object through child names, dots and a leading
 * slash, in a tree with Seats and Exit under Hall and Row1 under Seats.
 */
#include "engine/ObjectPath.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ObjectPath, ResolvesDownUpAndFromTheTop) {
    Engine engine;
    GameObject* hall = GameObject::Create("Hall");
    GameObject* seats = GameObject::Create("Seats", hall);
    GameObject* row = GameObject::Create("Row1", seats);
    GameObject* exit = GameObject::Create("Exit", hall);
    struct Case {
        GameObject* From;
        const char* Path;
        GameObject* Expected;
    };
    // From Row1, "../../Exit" climbs to Hall and then finds Exit. Climbing above the top gives
    // null.
    const Case cases[] = {
        {hall, "Seats/Row1", row}, {row, "../../Exit", exit},
        {row, "/Hall/Exit", exit}, {row, "/Other/Exit", nullptr},
        {hall, "", nullptr},       {hall, "Seats/Missing", nullptr},
        {row, "./", row},          {hall, "../..", nullptr},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(ResolveObjectPath(*testCase.From, testCase.Path), testCase.Expected) << testCase.Path;
    }
}
