#pragma once

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

#include <any>
#include <cstddef>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

class AudioManager;

namespace arrivaltest {

// Keeps the arguments of every send of one event while it lives.
class EventCatcher {
public:
    explicit EventCatcher(std::string_view name);
    ~EventCatcher();
    EventCatcher(const EventCatcher&) = delete;
    EventCatcher& operator=(const EventCatcher&) = delete;

    std::size_t Count() const { return m_Args.size(); }
    template <typename T>
    T Arg(std::size_t index) const {
        return std::any_cast<T>(m_Args.at(index));
    }
    bool HasArg(std::size_t index) const { return m_Args.at(index).has_value(); }
    void Clear() { m_Args.clear(); }
    void OnEvent(const std::any& arg) { m_Args.push_back(arg); }

private:
    std::string m_Name;
    std::vector<std::any> m_Args;
};

// A headless airport built from the small tables and assets of tests/fixtures/arrivals_resources
// (vehicles without models, a square whose parts bring known visitor rates), with the sounds that
// arrivals and income play and an audio manager to play them.
class ArrivalTest : public testsupport::GameTest {
protected:
    ArrivalTest();
    ~ArrivalTest() override;

    static RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }
    static void SetLevel(const AirportPartData& part, std::int32_t level);

    // Adds a component and configures it before it wakes, as a scene or prefab would.
    template <typename T>
    T* AddConfigured(engine::GameObject* object, const engine::Json& fields) {
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        component->Configure(fields);
        object->SetActive(true);
        return component;
    }
    // A waypoint path: an object under the airport whose children stand at the points.
    engine::GameObject* MakePath(const std::string& name, const std::vector<glm::vec3>& points);
    engine::GameObject* MakePoint(const std::string& name, const glm::vec3& position);

    // How many times the sound has been started (every fixture sound lasts 20 real seconds, which keeps
    // its channel busy for the whole of a test).
    std::size_t SoundsPlayed(std::string_view name) const;

    testsupport::TempDir m_Resources;
    engine::GameObject* m_Airport = nullptr;
    AudioManager* m_Audio = nullptr;
};

} // namespace arrivaltest
