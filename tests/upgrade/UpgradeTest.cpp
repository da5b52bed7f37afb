/*
 * Fixture and helpers for driving the upgrade panel in a running game. A build event becomes a
 * named timer whose length comes from the save; when it ends, the new level and state go back into
 * the same save and are announced through events. Tests reach the panel through the canvas's
 * dialog layer, and game time passes through Step.
 */
#include "UpgradeTest.h"

#include "core/EventManager.h"
#include "core/TimeManager.h"
#include "data/ToolHelper.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/Tap.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "upgrade/UpgradeComponents.h"

#include <gtest/gtest.h>
#include <memory>

namespace upgradetest {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;

ConstructionStandIn::ConstructionStandIn() {
    EventManager::Add(GameDefine::ModuleBuildEvent, this, &ConstructionStandIn::OnModuleBuild);
}

ConstructionStandIn::~ConstructionStandIn() {
    EventManager::Remove(GameDefine::ModuleBuildEvent, this, &ConstructionStandIn::OnModuleBuild);
}

void ConstructionStandIn::OnModuleBuild(const std::any& arg) {
    // The payload must hold exactly std::int32_t; sending the AirportModule enum itself would
    // throw std::bad_any_cast.
    const std::int32_t module = std::any_cast<std::int32_t>(arg);
    // The build time has to be in the save before the event is sent, since the countdown length is
    // derived from it here.
    const std::int32_t seconds =
        ToolHelper::GetTimeDifference(GlobalData::Instance().RecordSave.GetBuildTime(module, 0, 0));
    // The module number in the name keeps countdowns of different modules apart. The callback
    // captures only that number and calls a static method, so it doesn't depend on this object's
    // lifetime.
    TimeManager::Instance()->AddTimer(
        std::string(GameDefine::ModuleBuildTimer) + std::to_string(module), static_cast<float>(seconds),
        [module] { Finish(module); }, nullptr, 1.0f, true);
    EventManager::Send(GameDefine::ModuleBuildStartEvent,
                       std::any(BuildTimeData{static_cast<AirportModule>(module), nullptr}));
}

void ConstructionStandIn::Finish(std::int32_t module) {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // Checked before the level is raised, so the attribute is added only on the step from 0 to 1.
    if (save.GetUpgradeLevel(module, 0, 0) == 0) {
        GlobalData::AddUpgradeAttr(module, 0, 0, 0, ToInt(GameDefine::GameProp::PowerSubProp));
    }
    save.AddUpgradeLevel(module, 0, 0);
    AirportUpgrade upgraded;
    upgraded.Module = static_cast<AirportModule>(module);
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, std::any(upgraded));
    save.SetBuildTime(module, 0, 0, 0);
    save.SetModuleState(module, 0, 0, AirportModuleState::Upgrade);
    save.SetBuildVideoTimes(module, 0, 0, 0);
    EventManager::Send(GameDefine::ModuleBuildDestroyEvent, std::any(static_cast<AirportModule>(module)));
}

UpgradeTest::UpgradeTest(std::string_view facilityTable) {
    engine::ui::Screen::SetSize({1080, 1920});
    if (!facilityTable.empty()) {
        // Must precede StartUp for the replacement table to be there when the game starts; an
        // empty view writes nothing.
        Resources.Write("Config/Config_UpGrade.json", std::string(facilityTable));
    }
    StartUp();
    corvel::ui::RegisterComponents();
    RegisterUpgradeComponents();
    Canvas = engine::ui::CreateUiObject("Canvas", nullptr);
    Canvas->AddComponent<engine::ui::Canvas>();
    Hub().DemandGo = AirportModule::NullModule;
}

UpgradeTest::~UpgradeTest() {
    engine::Input::Reset();
}

// Writes the save directly: unlike Finish, it sends no events and adds no attributes.
void UpgradeTest::SetBuilt(AirportModule module, std::int32_t level) {
    Save().SetModuleState(ToInt(module), 0, 0, AirportModuleState::Upgrade);
    Save().SetUpgradeLevel(ToInt(module), 0, 0, level);
}

engine::GameObject* UpgradeTest::Open(const AirportPartData& part) {
    auto* manager = corvel::ui::manager::UIManager::Instance();
    if (manager == nullptr || manager->ShowPanel(std::make_shared<UIUpgradeAttr>(part)) == nullptr) {
        return nullptr;
    }
    Step(0.6);
    return Dialog("UIUpgradePanel");
}

engine::GameObject* UpgradeTest::Dialog(std::string_view name) {
    engine::GameObject* layer = engine::GameObject::Find("Canvas/DialogLayer");
    return layer != nullptr ? layer->FindChild(name) : nullptr;
}

void UpgradeTest::Tap(engine::GameObject* object) {
    testsupport::TapObject(m_Engine, object);
    // Buttons rest a moment after a click.
    Step(0.4);
}

void UpgradeTest::Tap(std::string_view dialogPath) {
    // Names the path in any assertion failure raised during the tap.
    SCOPED_TRACE(dialogPath);
    Tap(Dialog(dialogPath));
}

} // namespace upgradetest
