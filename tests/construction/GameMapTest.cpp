/*
 * Checks that a map starts its modules in order and keeps its walkable mesh up to date. The scene
 * is assembled as prefab text with eleven module controllers, a floor and two bounds boxes, one
 * for the restaurant and one for the toilets. The tests spawn it, step one frame so that it
 * starts, and then judge the mesh by asking for paths across it.
 */
#include "construction/GameMap.h"

#include "ConstructionFixture.h"
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;

// A floor of 40 x 20 with the restaurant's walkable area in its west end and the toilets' in its
// east end; the controllers are listed out of module order.
std::string MapScene() {
    std::string modules;
    std::string controllers;
    const char* fields[] = {"m_PowerModule",       "m_SmokingModule",   "m_RestaurantModule",
                            "m_SupermarketModule", "m_VipLoungeModule", "m_ToiletModule",
                            "m_TicketModule",      "m_SquareModule",    "m_WaitingModule",
                            "m_CheckModule",       "m_AirportModule"};
    // Counting down lists the children against module order, so a start in module order cannot
    // come from the order of the children.
    for (int module = 10; module >= 0; --module) {
        const std::string name = "Module" + std::to_string(module);
        controllers += R"({"name": ")" + name + R"(", "components": [{"type": "AirportModuleController",
            "m_ResPath": "ConstructionTest/", "m_Module": )" +
                       std::to_string(module) + "}]},";
        modules += std::string(R"(")") + fields[module] + R"(": "Modules/)" + name + R"(", )";
    }
    // Drops the comma after the last controller, which JSON does not allow. The modules text keeps
    // its own, because "m_BoxBounds" follows it.
    controllers.pop_back();
    return R"({"name": "Map", "components": [{"type": "GameMap", )" + modules + R"("m_BoxBounds": [
            {"Module": 2, "Bounds": ["Bounds/West"]}, {"Module": "ToiletModule", "Bounds": ["Bounds/East"]}]}],
        "children": [
            {"name": "Modules", "children": [)" +
           controllers + R"(]},
            {"name": "Floor", "tag": "Walkable", "position": [0, -0.5, 0],
             "components": [{"type": "BoxCollider", "size": [40, 1, 20]}]},
            {"name": "Bounds", "children": [
                {"name": "West", "position": [-15, 0, 0], "components": [{"type": "BoxCollider", "size": [10, 4, 20]}]},
                {"name": "East", "position": [12, 0, 0], "components": [{"type": "BoxCollider", "size": [16, 4, 20]}]}]}]})";
}

class WalkableMap : public ConstructionTest {
protected:
    void StartMap() {
        m_Map = Spawn(MapScene());
        Step();
    }
    // A wall right across the floor at x.
    engine::GameObject* Wall(float x) {
        // The wall is 24 deep and the floor 20, so no path leads around its ends.
        return Spawn(R"({"name": "Wall", "tag": "Obstacle", "position": [)" + std::to_string(x) +
                     R"(, 1, 0], "components": [{"type": "BoxCollider", "size": [1, 4, 24]}]})");
    }
    engine::PathStatus Walk(float fromX, float toX) const {
        std::vector<glm::vec3> corners;
        return m_Map->GetComponent<GameMap>()->Mesh()->FindPath({fromX, 0.0f, 0.0f}, {toX, 0.0f, 0.0f},
                                                                corners);
    }

    engine::GameObject* m_Map = nullptr;
};

TEST_F(WalkableMap, StartsEveryModuleInModuleOrderAndThenBuildsTheMesh) {
    // Modules whose construction ended while the game was closed finish as they start.
    for (int module = 0; module <= 10; ++module) {
        // Zero seconds makes every construction due at once, so each module reports its end during
        // the start.
        StartConstruction(static_cast<AirportModule>(module), 0);
    }
    EventRecorder finished(GameDefine::ModuleBuildDestroyEvent);
    StartMap();
    ASSERT_EQ(finished.Count(), 11u);
    for (int module = 0; module <= 10; ++module) {
        EXPECT_EQ(finished.Arg<AirportModule>(static_cast<std::size_t>(module)),
                  static_cast<AirportModule>(module));
    }
    ASSERT_TRUE(m_Map->GetComponent<GameMap>()->Mesh()->IsBuilt());
    EXPECT_EQ(Walk(-18.0f, 18.0f), engine::PathStatus::Found);
}

TEST_F(WalkableMap, AModuleChangeRebuildsOnlyThatModulesArea) {
    // The mesh is built before the walls exist, so it knows nothing of them until an area is
    // rebuilt.
    StartMap();
    Wall(-14.0f);
    Wall(10.0f);
    struct Case {
        const char* Name;
        std::any Module;
        engine::PathStatus West;
        engine::PathStatus East;
    };
    // The cases build on one another: the west stays blocked in the third because the second
    // already rebuilt it. Module 5 is the toilets, sent as a plain integer to show that the event
    // takes either type.
    const Case cases[] = {
        {"a module without boxes", std::any(AirportModule::SupermarketModule), engine::PathStatus::Found,
         engine::PathStatus::Found},
        {"the restaurant", std::any(AirportModule::RestaurantModule), engine::PathStatus::Unreachable,
         engine::PathStatus::Found},
        {"the toilets, by number", std::any(std::int32_t{5}), engine::PathStatus::Unreachable,
         engine::PathStatus::Unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EventManager::Send(GameDefine::UpdateAstarPathEvent, c.Module);
        // The west box spans x from -20 to -10 with its wall at -14, and the east box spans 4 to
        // 20 with its wall at 10, so each walk crosses the wall of its own area.
        EXPECT_EQ(Walk(-18.0f, -10.0f), c.West);
        EXPECT_EQ(Walk(6.0f, 14.0f), c.East);
    }
}

} // namespace
} // namespace constructiontest
