#pragma once

#include "core/GlobalData.h"
#include "engine/ui/UiRuntime.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"
#include "ui/UIAttr.h"

#include <cstdint>
#include <string_view>

namespace fleettest {

// A started new game on the shipped tables with a canvas at the 1080 x 1920 reference, in which a
// test opens the fleet screens and presses their buttons by object path.
class FleetPanelTest : public testsupport::GameTest {
protected:
    FleetPanelTest();
    ~FleetPanelTest() override;

    static GlobalData& Hub() { return GlobalData::Instance(); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    static void SetAmount(GameDefine::GameProp prop, std::int64_t amount) {
        Save().SetGamePropCount(prop, Decimal(amount));
    }
    // Opens a plain panel and lets its opening motion end.
    void OpenPlain(const corvel::ui::manager::UIAttrPtr& attr);
    // An object below the dialog layer ("UIPlaneLinesPanel/Parent/..."), or null.
    static engine::GameObject* Dialog(std::string_view path);
    // Taps an object at its centre and lets the button's cool-down pass.
    void Tap(std::string_view dialogPath);
    void Step(double seconds) { Play(seconds); }

    testsupport::ResourceOverlay Resources;
    engine::ui::UiRuntime Runtime{m_Engine};
    engine::GameObject* Canvas = nullptr;
};

} // namespace fleettest
