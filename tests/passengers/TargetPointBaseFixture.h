#pragma once

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/nav/NavSystem.h"
#include "passengers/PeoplePlayer.h"
#include "passengers/PlayerController.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace passengertest {

// The shipped resources plus the passenger test assets under "PassengerTest/".
class FixtureResources : public testsupport::ResourceOverlay {
public:
    FixtureResources();
};

// Every passenger announced with "PeopleTargetStateChange", with the game time of the announcement.
class StateChangeRecorder {
public:
    struct Change {
        PeoplePlayer* Passenger;
        PeoplePlayer::PeopleTargetPathState State;
        double Time;
    };
    StateChangeRecorder();
    ~StateChangeRecorder();
    void On(const std::any& arg);
    std::vector<Change> Changes;
};

// Every "GuideNext": the object it points at, or null.
class GuideRecorder {
public:
    GuideRecorder();
    ~GuideRecorder();
    void On(const std::any& arg);
    std::vector<engine::GameObject*> PointedAt;
};

// A headless airport floor with the passenger factory, the service bars and a nav mesh, and a
// fresh progress record in which nothing is built. Tests add the points they need.
class PassengerTest : public testsupport::GameTest {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    PassengerTest();

    engine::GameObject* Marker(const std::string& name, const glm::vec3& position,
                               engine::GameObject* parent = nullptr);
    // A point object named `name` at `position` carrying T configured with `fields`.
    template <typename T>
    T* AddPoint(const std::string& name, const glm::vec3& position, const engine::Json& fields,
                const std::vector<std::string>& children = {}) {
        engine::GameObject* object = engine::GameObject::Create(name, m_Airport);
        object->SetActive(false);
        object->SetPosition(position);
        for (const std::string& child : children) {
            engine::GameObject::Create(child, object);
        }
        T* point = object->AddComponent<T>();
        point->Configure(fields);
        object->SetActive(true);
        return point;
    }
    // Fields every point shares: the service bar controller.
    static engine::Json PointFields(engine::Json fields = engine::Json::object());

    void Build(GameDefine::AirportModule module, std::int32_t id, std::int32_t index, std::int32_t level = 1);
    // The module's main part built and in use.
    void Open(GameDefine::AirportModule module);
    void Spawn(std::int32_t count, GameDefine::PeopleTargetState target, GameDefine::PeoplePathState path,
               engine::GameObject* point);
    void Step(double seconds);
    std::vector<PeoplePlayer*> ShownPassengers() const;

    FixtureResources m_Resources;
    engine::NavSystem m_Nav;
    engine::GameObject* m_Airport = nullptr;
    PlayerController* m_Players = nullptr;
    engine::GameObject* m_SpawnPoint = nullptr;
};

} // namespace passengertest
