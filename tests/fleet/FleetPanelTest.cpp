/*
 * Sets up the canvas on which tests open fleet panels, and lets game time run after each opening
 * or tap so that a test reads a settled screen.
 */
#include "FleetPanelTest.h"

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "fleet/FleetComponents.h"
#include "support/Tap.h"
#include "ui/UIComponents.h"
#include "ui/UIManager.h"

#include <gtest/gtest.h>

namespace fleettest {

FleetPanelTest::FleetPanelTest() {
    engine::ui::Screen::SetSize({1080, 1920});
    StartUp();
    corvel::ui::RegisterComponents();
    RegisterFleetComponents();
    // Dialog looks up its layer by a path that starts with this name, so the object must be called
    // Canvas.
    Canvas = engine::ui::CreateUiObject("Canvas", nullptr);
    Canvas->AddComponent<engine::ui::Canvas>();
}

FleetPanelTest::~FleetPanelTest() {
    engine::Input::Reset();
}

void FleetPanelTest::OpenPlain(const corvel::ui::manager::UIAttrPtr& attr) {
    auto* manager = corvel::ui::manager::UIManager::Instance();
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->ShowPanel(attr), nullptr) << attr->Path();
    Step(0.7);
}

engine::GameObject* FleetPanelTest::Dialog(std::string_view path) {
    engine::GameObject* layer = engine::GameObject::Find("Canvas/DialogLayer");
    return layer != nullptr ? layer->FindChild(path) : nullptr;
}

void FleetPanelTest::Tap(std::string_view dialogPath) {
    SCOPED_TRACE(dialogPath);
    testsupport::TapObject(m_Engine, Dialog(dialogPath));
    // Buttons rest a moment after a click.
    Step(0.4);
}

} // namespace fleettest
