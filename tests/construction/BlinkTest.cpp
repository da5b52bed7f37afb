/*
 * Checks how a module's parts blink when selected and how their models change when upgraded. The
 * tests act through events, as the upgrade panel would, and then look at materials, colours and
 * the children of each part's slot. The controller reacts while an event is being sent, so many
 * checks need no step in between. Steps are needed only for what moves with time: the pulse and
 * the load effect.
 */
#include "ConstructionFixture.h"
#include "construction/AirportModuleController.h"
#include "construction/AirportPartClick.h"
#include "construction/AirportTarget.h"
#include "construction/PartRender.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;

constexpr AirportModule Restaurant = AirportModule::RestaurantModule;

class Blinking : public ConstructionTest {
protected:
    Blinking() {
        // The state and levels go into the record before Init, so that the controller starts from
        // them: the module and its part 1 at level 1.
        Record().SetModuleState(ToInt(Restaurant), 0, 0, AirportModuleState::Upgrade);
        Record().SetUpgradeLevel(ToInt(Restaurant), 0, 0, 1);
        Record().SetUpgradeLevel(ToInt(Restaurant), 1, 0, 1);
        m_Controller = AddController(Restaurant, "Restaurant");
        m_Controller->Init();
    }
    engine::GameObject* Slot(const char* name) const {
        return m_Controller->LoadedTarget()->Owner()->FindChild(name);
    }
    // The model standing on a part's slot.
    engine::GameObject* Model(const char* slot) const { return Slot(slot)->Children().at(0); }
    static engine::MeshRenderer* Renderer(engine::GameObject* model, const char* child) {
        return model->FindChild(child)->GetComponent<engine::MeshRenderer>();
    }
    // The part travels inside a CameraTargetData, since the event's payload is an std::any and its
    // type has to match what the receiver casts to.
    static void Select(AirportPartData part) {
        CameraTargetData data;
        data.PartData = part;
        EventManager::Send(GameDefine::OpenUpgradeUiEvent, std::any(data));
    }
    static void CloseUpgradePanel() {
        EventManager::Send(GameDefine::CloseUpgradeUIEvent, std::any(AirportModule::NullModule));
    }
    static void Upgrade(AirportPartData part, bool selected) {
        // The record is raised first, because the event carries the part but not its new level.
        Record().AddUpgradeLevel(ToInt(part.Module), part.Id, part.Index);
        AirportUpgrade upgrade;
        // Copies only the part that the upgrade inherits from; Selected is set on its own below.
        static_cast<AirportPartData&>(upgrade) = part;
        upgrade.Selected = selected;
        EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgrade));
    }

    AirportModuleController* m_Controller = nullptr;
};

TEST_F(Blinking, ASelectedPartGlowsAndHidesWhatCoversItUntilThePanelCloses) {
    engine::MeshRenderer* desk = Renderer(Model("Counter0"), "Desk");
    engine::GameObject* roof = Model("Counter0")->FindChild("Roof");
    EXPECT_EQ(desk->SharedMaterial(), engine::Material::Default());

    Select({Restaurant, 1, 0});
    Step(10);
    // The material is shared between renderers, while the pulsing colour is read from this
    // renderer's own block.
    EXPECT_EQ(desk->SharedMaterial(), engine::Material::Emissive());
    EXPECT_FALSE(roof->ActiveSelf());
    // The glow pulses between the two colours.
    EXPECT_GT(desk->BlockEmission().r, PartRender::m_BlickColorA.r);
    EXPECT_LE(desk->BlockEmission().r, PartRender::m_BlickColorB.r);
    const float early = desk->BlockEmission().r;
    Step(10);
    // The pulse starts at colour A and must still be rising after twenty steps. A faster pulse
    // could already be on its way down here.
    EXPECT_GT(desk->BlockEmission().r, early);
    // Only the selected part: the module's own model stays as it is.
    EXPECT_EQ(Renderer(m_Controller->ModuleModel(), "Floor")->SharedMaterial(), engine::Material::Default());

    CloseUpgradePanel();
    EXPECT_EQ(desk->SharedMaterial(), engine::Material::Default());
    EXPECT_TRUE(roof->ActiveSelf());
    EXPECT_FALSE(Model("Counter0")->GetComponent<PartRender>()->IsBlinking());
    // The colour is back at A, so the next blink starts from the low end and not from where this
    // one stopped.
    EXPECT_EQ(Model("Counter0")->GetComponent<PartRender>()->BlickColor(), PartRender::m_BlickColorA);
}

TEST_F(Blinking, AnOutlineThatIsShownOnlyWhileBlinkingHidesAgain) {
    engine::MeshRenderer* outline = Renderer(Model("Table0"), "Outline");
    EXPECT_FALSE(outline->Enabled());
    Select({Restaurant, 2, 0});
    // The outline is off by default, so blinking has to enable the renderer as well as change its
    // material.
    EXPECT_TRUE(outline->Enabled());
    EXPECT_EQ(outline->SharedMaterial(), engine::Material::Emissive());
    // Selecting another part of the module moves the blink.
    Select({Restaurant, 1, 0});
    EXPECT_FALSE(outline->Enabled());
    EXPECT_EQ(outline->SharedMaterial(), engine::Material::Default());
    EXPECT_EQ(Renderer(Model("Counter0"), "Desk")->SharedMaterial(), engine::Material::Emissive());
}

TEST_F(Blinking, WhatASelectionMakesBlink) {
    struct Case {
        const char* Name;
        AirportPartData Part;
        std::size_t Blinking;
    };
    // Part 0 stands for the module's own model. A part that has no target, or that belongs to
    // another module, must leave the list empty.
    const Case cases[] = {
        {"the module itself", {Restaurant, 0, 0}, 1},
        {"one part", {Restaurant, 2, 1}, 1},
        {"a part without a target", {Restaurant, 7, 0}, 0},
        {"another module", {AirportModule::ToiletModule, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ends the previous case's blink, so that the count comes from this selection alone.
        CloseUpgradePanel();
        Select(c.Part);
        EXPECT_EQ(m_Controller->BlinkingRenders().size(), c.Blinking);
        for (PartRender* render : m_Controller->BlinkingRenders()) {
            EXPECT_TRUE(render->IsBlinking());
        }
    }
}

TEST_F(Blinking, AnUpgradedPartKeepsBlinkingOnlyWhenItWasSelected) {
    for (bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        Select({Restaurant, 1, 0});
        // Created after the selection, so it records only what the upgrade sends.
        EventRecorder pathUpdates(GameDefine::UpdateAstarPathEvent);
        Upgrade({Restaurant, 1, 0}, selected);

        // Looked up after the upgrade, as the old model has been replaced.
        engine::GameObject* model = Model("Counter0");
        // Model takes a slot's first child, so the load effect has to come after the model.
        EXPECT_EQ(Slot("Counter0")->Children().size(), 2u) << "the new model and its load effect";
        EXPECT_EQ(model->GetComponent<PartRender>()->IsBlinking(), selected);
        EXPECT_EQ(m_Controller->BlinkingRenders().size(), selected ? 1u : 0u);
        ASSERT_EQ(pathUpdates.Count(), 1u);
        EXPECT_EQ(pathUpdates.Arg<AirportModule>(0), Restaurant);
        CloseUpgradePanel();
        // Resets the level for the next pass: the first upgrade goes from 1 to 2, the second from
        // 0 to 1.
        Record().SetUpgradeLevel(ToInt(Restaurant), 1, 0, 0);
    }
}

TEST_F(Blinking, UpgradesShowTheNewModelWithOneLoadEffectPerModule) {
    Upgrade({Restaurant, 1, 0}, false);
    // The number in a model's name is its level, while the one in a slot's name is the part's
    // index: slot Counter0 now holds Counter2.
    EXPECT_EQ(Model("Counter0")->Name(), "Counter2");
    EXPECT_EQ(m_Controller->LoadedTarget()->LoadEffect()->Name(), "CounterLoadEffect");
    Upgrade({Restaurant, 2, 1}, false);
    EXPECT_EQ(Model("Table1")->Name(), "Table1");
    EXPECT_EQ(m_Controller->LoadedTarget()->LoadEffect()->Name(), "TableLoadEffect");
    // The second upgrade, on a table, has taken away the counter's load effect, so this slot is
    // left with its model only.
    EXPECT_EQ(Slot("Counter0")->Children().size(), 1u);
    // The new model can be tapped as the part.
    auto* click = Model("Table1")->FindChild("Top")->GetComponent<AirportPartClick>();
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->GetAirportData(), (AirportPartData{Restaurant, 2, 1}));
}

TEST_F(Blinking, TheLoadEffectBurstsAndGoes) {
    Upgrade({Restaurant, 1, 0}, false);
    engine::GameObject* effect = m_Controller->LoadedTarget()->LoadEffect();
    ASSERT_NE(effect, nullptr);
    Step(30);
    EXPECT_GT(effect->LocalScale().x, 0.5f) << "it shows at full size a moment after the upgrade";
    Step(5 * 60);
    // The target is asked again instead of using `effect`, because the object behind that pointer
    // is gone by now.
    EXPECT_EQ(m_Controller->LoadedTarget()->LoadEffect(), nullptr);
    EXPECT_EQ(Slot("Counter0")->Children().size(), 1u) << "only the model stays";
}

} // namespace
} // namespace constructiontest
