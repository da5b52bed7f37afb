#pragma once

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/SharedRecords.h"
#include "engine/GameObject.h"
#include "engine/ui/UiRuntime.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"

#include <any>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class AirportModuleController;

namespace constructiontest {

// The shipped resources seen through links, plus the construction fixtures as "ConstructionTest".
class FixtureResources : public testsupport::ResourceOverlay {
public:
    FixtureResources();
};

// Everything sent under one event name while it lives.
class EventRecorder {
public:
    explicit EventRecorder(std::string_view eventName);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    void On(const std::any& arg) { Args.push_back(arg); }
    std::size_t Count() const { return Args.size(); }
    template <typename T>
    T Arg(std::size_t index) const {
        return std::any_cast<T>(Args.at(index));
    }

    std::vector<std::any> Args;

private:
    std::string m_EventName;
};

inline RecordSaveData& Record() {
    return GlobalData::Instance().RecordSave;
}
// Puts the module's main part under construction, ending `seconds` from now.
void StartConstruction(GameDefine::AirportModule module, int seconds);
std::int32_t Level(GameDefine::AirportModule module, std::int32_t id = 0, std::int32_t index = 0);
std::string TimerName(GameDefine::AirportModule module);
double Amount(GameDefine::GameProp prop);

// A headless game with the fixture tables and models, the UI runtime (input and pointer events),
// a fresh progress save and an empty airport to put modules in.
class ConstructionTest : public testsupport::GameTest {
public:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr const char* FixturePath = "ConstructionTest/";

    ConstructionTest();
    ~ConstructionTest() override;

    void Step(int frames = 1);
    // An object made from prefab JSON text under `parent` (the airport when null).
    engine::GameObject* Spawn(std::string_view json, engine::GameObject* parent = nullptr);
    // A module controller reading the fixture models under `partName` ("" for none).
    AirportModuleController* AddController(GameDefine::AirportModule module, std::string_view partName);
    // A camera looking straight down at (x, z) from above, seeing `size` units up and down.
    engine::GameObject* AddTopCamera(float x, float z, float size);
    void Tap(glm::vec2 screenPoint);

    // Plays `seconds` in frames of a quarter second (countdowns step once a second).
    void PlayQuarters(double seconds) { Play(seconds, 0.25); }
    void AdvanceClock(double seconds) { m_Clock.AdvanceSeconds(seconds); }

    FixtureResources m_Resources;
    engine::ui::UiRuntime m_Runtime{m_Engine};
    engine::GameObject* m_Airport = nullptr;
};

} // namespace constructiontest
