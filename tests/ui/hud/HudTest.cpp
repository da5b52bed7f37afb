#include "HudTest.h"

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/Tap.h"
#include "ui/UILoadingPanel.h"

namespace hudtest {

HudTest::HudTest() {
    engine::ui::Screen::SetSize({1080, 1920});
    // The JSON in StandIn names this type as a string, so the two spellings must stay the same.
    engine::ComponentRegistry::Register<StandInPanel>("StandInPanel");
}

HudTest::~HudTest() {
    engine::Input::Reset();
}

void HudTest::StandIn(std::string_view panelPath) {
    Resources.Write(
        std::string(panelPath) + ".json",
        R"({"name": "StandIn", "components": [{"type": "RectTransform"}, {"type": "StandInPanel"}]})");
}

void HudTest::Missing(std::string_view panelPath) {
    Resources.Remove(std::string(panelPath) + ".json");
}

void HudTest::EnterGame(engine::Json record) {
    // This overrides the caller's record, while GuideState gets its default of 1 just when the
    // caller gave none.
    record["IsFirstLand"] = true;
    if (!record.contains("GuideState")) {
        record["GuideState"] = 1;
    }
    WriteSave("RecordData.json", engine::WriteJson(record));
    StartUp();
    m_Engine.LoadScene("GameScene");
    Step();
}

void HudTest::PlayPastTheCover() {
    // The extra half second keeps the check clear of the exact moment the cover goes.
    Play(UILoadingPanel::CoverSeconds + 0.5);
    ASSERT_EQ(Panel("LoadLayer", "UILoadingPanel"), nullptr);
}

void HudTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A frame is 1/60 second, so Step(120) plays two seconds.
        m_Engine.Step(1.0 / 60.0);
    }
}

void HudTest::Tap(glm::vec2 screenPoint) {
    testsupport::Tap(m_Engine, screenPoint);
}

void HudTest::TapObject(std::string_view path) {
    SCOPED_TRACE(path);
    testsupport::TapObject(m_Engine, engine::GameObject::Find(path));
}

engine::GameObject* HudTest::HudObject(std::string_view path) {
    return engine::GameObject::Find(std::string(Hud).append(path));
}

bool HudTest::Shown(std::string_view path) {
    engine::GameObject* object = HudObject(path);
    return object != nullptr && object->ActiveInHierarchy();
}

corvel::ui::manager::UIBasePanel* HudTest::Panel(std::string_view layer, std::string_view name) {
    engine::GameObject* object =
        engine::GameObject::Find(std::string("Canvas/").append(layer).append("/").append(name));
    return object != nullptr ? object->GetComponent<corvel::ui::manager::UIBasePanel>() : nullptr;
}

} // namespace hudtest
