/*
 * Checks the 3D stage by sending it the show and hide events that the panels use, then reading the
 * scene it builds. The fixture writes tiny model files, instantiates the module from a JSON prefab
 * and keeps pointers to its two mounts. The show event carries a plane and a panel kind, and the
 * kind decides which mount receives the model. Tests then advance engine time and read rotation,
 * scale and children. The last test leaves the module aside and checks how special buildings are
 * placed from the save and from the purchase event.
 */
#include "FleetTest.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "engine/render/Camera.h"
#include "fleet/FleetComponents.h"
#include "fleet/PlaneModel.h"
#include "fleet/UI3DModule.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using fleettest::FleetTest;

namespace {

// The smallest prefab that will do here: a named object with no components and no children.
constexpr std::string_view Model = R"({"name": "Model"})";

// The 3D stage behind the plane panels, with stand-in plane and effect models.
class PlaneDisplay : public FleetTest {
protected:
    PlaneDisplay() {
        // The component types must be registered before the prefab is instantiated, since the JSON
        // refers to them by name.
        RegisterFleetComponents();
        Resources.Write("Prefabs/Vehicles/Plane/501.json", std::string(Model));
        Resources.Write("Effect/1.json", std::string(Model));
        Resources.Write("Effect/GetPlane.json", std::string(Model));
        // The module's planeAttr, planeBox and viewCamera are paths to the children declared below
        // them, so renaming a child means changing its path too. The 64 by 32 target size is
        // checked again in the turntable test.
        auto prefab = engine::Prefab::FromJson(engine::ParseJson(R"({
            "name": "UI3DModule",
            "components": [{"type": "UI3DModule", "planeAttr": "Stage/PlaneAttr", "planeBox": "Reveal/PlaneBox",
                            "viewCamera": "Camera"}],
            "children": [{"name": "Stage", "children": [{"name": "PlaneAttr"}]},
                         {"name": "Reveal", "children": [{"name": "PlaneBox"}]},
                         {"name": "Camera", "components": [{"type": "Camera", "targetSize": [64, 32]}]}]
        })")
                                                   .value(),
                                               "3D module");
        Stage = engine::Prefab::Instantiate(*prefab);
        Module = Stage->GetComponent<UI3DModule>();
        PlaneAttr = Stage->FindChild("Stage/PlaneAttr");
        PlaneBox = Stage->FindChild("Reveal/PlaneBox");
    }
    static void Show(std::int32_t plane, std::int32_t panel) {
        EventManager::Send(GameDefine::UIShow3DPlaneEvent, std::any(UI3DPlaneData{plane, panel}));
    }
    // Turns the local +z axis by the object's own rotation, leaving out its parents. A turn of 270
    // degrees about y gives (sin 270, 0, cos 270) = (-1, 0, 0).
    static glm::vec3 Forward(const engine::GameObject* object) {
        return object->LocalRotation() * glm::vec3(0, 0, 1);
    }
    // Each component may be off by 0.02, which for the components near zero is a little over one
    // degree.
    static void ExpectFacing(const engine::GameObject* object, glm::vec3 direction) {
        EXPECT_TRUE(glm::all(glm::epsilonEqual(Forward(object), direction, 0.02f)))
            << Forward(object).x << ", " << Forward(object).y << ", " << Forward(object).z;
    }

    engine::GameObject* Stage = nullptr;
    UI3DModule* Module = nullptr;
    engine::GameObject* PlaneAttr = nullptr;
    engine::GameObject* PlaneBox = nullptr;
};

TEST_F(PlaneDisplay, TheDetailsTurntableFacesSidewaysAndTurnsOnceInTenSeconds) {
    engine::GameObject* camera = Stage->FindChild("Camera");
    EXPECT_FALSE(camera->ActiveSelf()) << "nothing to film yet";
    Show(501, UI3DPlaneData::DetailsPanel);
    EXPECT_TRUE(camera->ActiveSelf());
    // It films into a picture for the panel, never the screen.
    EXPECT_EQ(camera->GetComponent<engine::Camera>()->TargetTexture()->Size(), glm::ivec2(64, 32));
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    ASSERT_NE(Module->PlaneObject(), nullptr);
    EXPECT_EQ(Module->PlaneObject()->Parent(), PlaneAttr);
    // A frame of no length lets the starting pose be applied without moving the turntable on.
    m_Engine.Step(0.0);
    // Turned 270 degrees about the vertical axis: facing -x.
    ExpectFacing(PlaneAttr, {-1, 0, 0});
    // Then a quarter turn back every 2.5 seconds.
    Play(2.5);
    // 270 - 90 = 180 degrees faces -z; the next quarter turn leaves 90 degrees, which faces +x.
    ExpectFacing(PlaneAttr, {0, 0, -1});
    Play(2.5);
    ExpectFacing(PlaneAttr, {1, 0, 0});
    EventManager::Send(GameDefine::UIHide3DPlaneEvent);
    EXPECT_EQ(Module->PlaneObject(), nullptr);
    // A destroyed child may still be listed under its parent for a while, so either an empty list
    // or a child marked destroyed passes.
    EXPECT_TRUE(PlaneAttr->Children().empty() || PlaneAttr->Children().front()->IsDestroyed());
    EXPECT_FALSE(camera->ActiveSelf());
}

TEST_F(PlaneDisplay, TheShopRevealGrowsThePlaneAndLightsItsEffect) {
    Show(501, UI3DPlaneData::ShopReveal);
    ASSERT_NE(Module->PlaneObject(), nullptr);
    EXPECT_EQ(Module->PlaneObject()->Parent(), PlaneBox);
    EXPECT_EQ(PlaneBox->LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(Module->EffectObject(), nullptr);
    // The one-shot effect goes up at once beside the box; the looping one once the box has grown.
    EXPECT_EQ(PlaneBox->Parent()->Children().size(), 2u);
    Play(0.55);
    ASSERT_NE(Module->EffectObject(), nullptr);
    EXPECT_EQ(Module->EffectObject()->Parent(), PlaneBox->Parent());
    Play(2.0);
    // The scale comes out of an animation, so it is compared with a tolerance and not exactly.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(PlaneBox->LocalScale(), glm::vec3(1.0f), 0.01f)));
    EventManager::Send(GameDefine::UIHide3DPlaneEvent);
    EXPECT_EQ(Module->PlaneObject(), nullptr);
    EXPECT_EQ(Module->EffectObject(), nullptr);
}

TEST_F(PlaneDisplay, AMissingModelOrAnUnknownPanelShowsNothing) {
    Show(999, UI3DPlaneData::DetailsPanel);
    EXPECT_EQ(Module->PlaneObject(), nullptr);
    // Plane 501 does have a model, so here the unknown panel number alone is what stops it.
    Show(501, 7);
    EXPECT_EQ(Module->PlaneObject(), nullptr);
    EXPECT_TRUE(PlaneAttr->Children().empty());
    EXPECT_TRUE(PlaneBox->Children().empty());
}

TEST_F(PlaneDisplay, ShowingAgainReplacesThePlane) {
    Show(501, UI3DPlaneData::DetailsPanel);
    engine::GameObject* first = Module->PlaneObject();
    Show(501, UI3DPlaneData::DetailsPanel);
    // No frame runs between the second show and this check, so the old plane must be replaced
    // while the event is being handled.
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_NE(Module->PlaneObject(), first);
}

TEST_F(PlaneDisplay, SpecialBuildingsStandWhereTheyWereBoughtAndAppearWhenBought) {
    Resources.Write("Prefabs/SpecialBuild/1.json", R"({"name": "Tower"})");
    Resources.Write("Prefabs/SpecialBuild/2.json", R"({"name": "Hangar"})");
    // Building 1 is marked as bought before the component exists, so it has to be picked up from
    // the save on the first frame. Building 2 is not marked by this test, so its model comes from
    // the event.
    Save().SetShopBulidingBuy(1, true);
    engine::GameObject* airport = engine::GameObject::Create("Planes");
    airport->AddComponent<PlaneModel>();
    m_Engine.Step(0.0);
    ASSERT_EQ(airport->Children().size(), 1u);
    EXPECT_EQ(airport->Children()[0]->Name(), "Tower");
    // The number is wrapped as std::int32_t because std::any_cast matches only the exact type
    // stored.
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::any(std::int32_t{2}));
    ASSERT_EQ(airport->Children().size(), 2u);
    EXPECT_EQ(airport->Children()[1]->Name(), "Hangar");
    // A building without a model adds nothing.
    EventManager::Send(GameDefine::ShopBuildBuyEvent, std::any(std::int32_t{0}));
    EXPECT_EQ(airport->Children().size(), 2u);
}

} // namespace
