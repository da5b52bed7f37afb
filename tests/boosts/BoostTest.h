#pragma once

#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"
#include "platform/Platform.h"
#include "platform/ScriptedNativeSide.h"
#include "support/GameTest.h"
#include "support/Tap.h"
#include "ui/UIComponents.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace boosttest {

// A started game after the tutorial, with a canvas at the reference size, the HUD's gold and gem
// counters for rewards to fly to, and a headless native side whose videos a test switches on.
class BoostTest : public testsupport::GameTest {
protected:
    BoostTest() {
        engine::ui::Screen::SetSize({1080, 1920});
        StartUp();
        auto native = std::make_unique<ScriptedNativeSide>();
        Native = native.get();
        Platform::SetNativeSide(std::move(native));
        Save().SetGuideState(1);
        Canvas = engine::ui::CreateUiObject("Canvas", nullptr);
        Canvas->AddComponent<engine::ui::Canvas>();
        // The HUD's bar with the counters that rewards fly to.
        engine::GameObject* normal = engine::ui::CreateUiObject("NormalLayer", Canvas);
        engine::GameObject* hud = engine::ui::CreateUiObject("UIGamePanel", normal);
        UpBar = engine::ui::CreateUiObject("UpBar", hud);
        engine::GameObject* gold = engine::ui::CreateUiObject("Gold", UpBar);
        engine::GameObject* gems = engine::ui::CreateUiObject("Gems", UpBar);
        gold->SetLocalPosition({-300.0f, 900.0f, 0.0f});
        gems->SetLocalPosition({300.0f, 900.0f, 0.0f});
        UpBar->AddComponent<UIFlyPropList>()->SetFlyPropTargetList(
            {{ToInt(GameDefine::GameProp::GoldProp), gold},
             {ToInt(GameDefine::GameProp::GemstoneProp), gems}});
    }
    ~BoostTest() override { engine::Input::Reset(); }

    static RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }
    static Decimal Amount(GameDefine::GameProp prop) { return Save().GetGamePropCount(prop); }
    static void SetAmount(GameDefine::GameProp prop, const Decimal& amount) {
        Save().SetGamePropCount(prop, amount);
    }

    static corvel::ui::manager::UIManager& Manager() { return *corvel::ui::manager::UIManager::Instance(); }
    // The open panel of that name under the dialog layer, or null.
    static engine::GameObject* Dialog(std::string_view name) {
        return engine::GameObject::Find("Canvas/DialogLayer/" + std::string(name));
    }
    static std::string Shown(engine::GameObject* panel, std::string_view path) {
        engine::GameObject* object = panel != nullptr ? panel->FindChild(path) : nullptr;
        auto* text = object != nullptr ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "(no text at " + std::string(path) + ")";
    }
    void Step(double seconds) { Play(seconds); }
    // Taps a button at its centre and lets its rest after a click pass.
    void Tap(engine::GameObject* panel, std::string_view path) {
        Step(1.0 / 60.0);
        SCOPED_TRACE(path);
        testsupport::TapObject(m_Engine, panel != nullptr ? panel->FindChild(path) : nullptr);
        Step(0.5 - 1.0 / 60.0);
    }

    engine::ui::UiRuntime Runtime{m_Engine};
    ScriptedNativeSide* Native = nullptr;
    engine::GameObject* Canvas = nullptr;
    engine::GameObject* UpBar = nullptr;
};

} // namespace boosttest
