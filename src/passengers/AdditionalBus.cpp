/*
 * Turns a claim event carrying a passenger count into one run of the bus along its road. Awake
 * resolves the point where passengers appear and subscribes to the event, SetUpOnce hands the road
 * and the unloading callback to the base class, and Show starts the run and sends the camera
 * there. The count stays in a member that the callback reads only when it fires, so the newest
 * claim decides how many passengers are asked for.
 */
#include "passengers/AdditionalBus.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {
constexpr std::string_view Context = "AdditionalBus";
// Where the camera shows the bus coming, and how high on the screen.
constexpr glm::vec3 CameraPoint{-80.0f, 0.0f, 24.0f};
constexpr float CameraScreen = 0.5f;
} // namespace

void AdditionalBus::Configure(const engine::Json& fields) {
    PassengerCar::Configure(fields);
    engine::ui::fields::Read(fields, "m_Path", m_PathPath);
    engine::ui::fields::Read(fields, "m_PeopleInitPoint", m_PeopleInitPointPath);
}

void AdditionalBus::Awake() {
    m_PeopleInitPoint = engine::ObjectAt(*Owner(), m_PeopleInitPointPath, Context);
    EventManager::Add(GameDefine::AdditionalPeopleEvent, this, &AdditionalBus::OnAdditionalPeople);
}

void AdditionalBus::OnDestroy() {
    EventManager::Remove(GameDefine::AdditionalPeopleEvent, this, &AdditionalBus::OnAdditionalPeople);
}

void AdditionalBus::Start() {
    SetUpOnce();
}

void AdditionalBus::SetUpOnce() {
    // Start and Show can come in either order; whichever is first does the setup and the other
    // returns here.
    if (m_IsSetUp) {
        return;
    }
    m_IsSetUp = true;
    engine::GameObject* path = engine::ObjectAt(*Owner(), m_PathPath, Context);
    SetUp(arrivals::WaypointsOf(path), [this] {
        arrivals::SendCreatePeople(m_PeopleInitPoint, m_PeopleCount, true,
                                   GameDefine::PeopleTargetState::StateTicket,
                                   GameDefine::PeoplePathState::StateInit);
    });
}

void AdditionalBus::OnAdditionalPeople(const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing, so a payload of any type but
    // std::int32_t is ignored.
    const auto* count = std::any_cast<std::int32_t>(&arg);
    if (count == nullptr) {
        return;
    }
    m_PeopleCount = *count;
    Show();
}

void AdditionalBus::Show() {
    // The claim may come before the bus's first frame.
    SetUpOnce();
    Owner()->SetActive(true);
    Restart();
    MoveCamera();
}

void AdditionalBus::OnStopping() {
    if (GlobalData::Instance().LocalSave.GetGuideIndex() == GuideStopStep) {
        EventManager::Send(GameDefine::GuideNextEvent);
    }
}

void AdditionalBus::MoveCamera() const {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const float distance = glm::distance(camera->Owner()->Position(), CameraPoint);
    // The third value grows by one per 100 units of distance and is at least 1: 250 units give
    // 2.5, 40 units give 1.
    EventManager::Send(GameDefine::CameraMoveToEvent,
                       CameraMoveToData{CameraPoint, CameraScreen, std::max(1.0f, distance / 100.0f), {}});
}
