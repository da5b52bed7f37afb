/*
 * Sets up the headless game that the construction tests share and wraps the calls they repeat. The
 * fixture's constructor registers the component types, starts the game, reads the fixture upgrade
 * table and creates the airport object, which Spawn uses as its default parent. A test then writes
 * progress into the global record, spawns prefab text under the airport and steps the engine in
 * fixed frames, while event recorders collect what is sent.
 */
#include "ConstructionFixture.h"

#include "construction/AirportModuleController.h"
#include "construction/ConstructionComponents.h"
#include "construction/PhysicsClickRaycaster.h"
#include "core/PartActions.h"
#include "data/ToolHelper.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiComponents.h"
#include "support/Tap.h"

namespace constructiontest {

namespace fs = std::filesystem;

FixtureResources::FixtureResources() {
    Link("ConstructionTest", fs::path(SKYHUB_SOURCE_DIR) / "tests/fixtures/construction_airport");
}

EventRecorder::EventRecorder(std::string_view eventName) : m_EventName(eventName) {
    EventManager::Add(m_EventName, this, &EventRecorder::On);
}

// The registration holds `this`, so it must end with the recorder, or a later send would call into
// a dead object.
EventRecorder::~EventRecorder() {
    EventManager::Remove(m_EventName, this, &EventRecorder::On);
}

ConstructionTest::ConstructionTest() {
    engine::ui::Screen::SetSize({1080, 1920});
    engine::ui::RegisterUiComponents();
    construction::RegisterComponents();
    StartUp();
    GlobalData& data = GlobalData::Instance();
    // FixturePath resolves through the link made by m_Resources, a member that is already
    // constructed when this body runs.
    data.UpgradeConfig.Read(std::string(FixturePath) + "Config_UpGrade");
    data.RecordSave.CreateRecordData();
    m_Airport = engine::GameObject::Create("Airport");
}

ConstructionTest::~ConstructionTest() {
    // Input state is global and outlives the fixture, so a pointer left down here would carry over
    // into the next test.
    engine::Input::Reset();
}

void ConstructionTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Engine.Step(Frame);
    }
}

engine::GameObject* ConstructionTest::Spawn(std::string_view json, engine::GameObject* parent) {
    std::string error;
    auto document = engine::ParseJson(json, &error);
    EXPECT_TRUE(document.has_value()) << error;
    auto prefab = engine::Prefab::FromJson(*document, "test prefab");
    EXPECT_TRUE(prefab.has_value());
    return engine::Prefab::Instantiate(*prefab, parent ? parent : m_Airport);
}

AirportModuleController* ConstructionTest::AddController(GameDefine::AirportModule module,
                                                         std::string_view partName) {
    // Going through prefab text fills the controller's fields by name, as a scene would. The
    // restaurant, module 2, becomes "Module2".
    engine::Json node = {{"name", "Module" + std::to_string(ToInt(module))},
                         {"components",
                          {{{"type", "AirportModuleController"},
                            {"m_ResPath", FixturePath},
                            {"m_PartName", std::string(partName)},
                            {"m_Module", ToInt(module)}}}}};
    return Spawn(engine::WriteJson(node))->GetComponent<AirportModuleController>();
}

engine::GameObject* ConstructionTest::AddTopCamera(float x, float z, float size) {
    engine::GameObject* object = engine::GameObject::Create("MainCamera");
    object->SetTag(engine::Camera::MainCameraTag);
    // The projection is orthographic, so the height of 50 does not affect the scale on screen.
    object->SetPosition({x, 50.0f, z});
    object->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    object->AddComponent<engine::Camera>()->SetOrthographicSize(size);
    object->AddComponent<PhysicsClickRaycaster>();
    return object;
}

void ConstructionTest::Tap(glm::vec2 screenPoint) {
    testsupport::Tap(m_Engine, screenPoint, Frame);
}

void StartConstruction(GameDefine::AirportModule module, int seconds) {
    // Both values are needed: the state marks the part as being built, and the time says when that
    // ends. With 0 seconds the construction is already due when the module starts.
    Record().SetModuleState(ToInt(module), 0, 0, GameDefine::AirportModuleState::Creating);
    Record().SetBuildTime(ToInt(module), 0, 0, ToolHelper::GetTimeDifference(seconds));
}

std::int32_t Level(GameDefine::AirportModule module, std::int32_t id, std::int32_t index) {
    return Record().GetUpgradeLevel(ToInt(module), id, index);
}

std::string TimerName(GameDefine::AirportModule module) {
    return BuildTimerName(module);
}

double Amount(GameDefine::GameProp prop) {
    return Record().GetGamePropCount(prop).ToDouble();
}

} // namespace constructiontest
