/*
 * Runs background cars along the configured roads. Configure reads the roads, Awake turns their
 * object paths into waypoints and start positions, and Start fills the pool, so they must run in
 * that order. Update then counts up to a random wait and calls StartCar, which pairs the next road
 * with an idle pooled car or, when none is idle, a newly made one. A car is idle while its GetRun
 * is false, and the pool only grows.
 */
#include "passengers/FreeCarController.h"

#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/FreeCar.h"

namespace {
constexpr std::string_view Context = "FreeCarController";
constexpr std::string_view CarrierAsset = "BarCar";
constexpr float ShortestWait = 1.0f;
constexpr float LongestWait = 3.0f;
} // namespace

void FreeCarController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_CarCount", m_CarCount);
    engine::ui::fields::Read(fields, "m_ResPath", m_ResPath);
    engine::ui::fields::Read(fields, "m_Speed", m_Speed);
    auto paths = fields.find("m_CarPath");
    if (paths == fields.end()) {
        return;
    }
    if (!paths->is_array()) {
        engine::ui::fields::ReportBadField("m_CarPath", "a list of roads");
        return;
    }
    // A bad entry is reported and skipped, so the good roads after it still load.
    for (const engine::Json& road : *paths) {
        if (!road.is_object()) {
            engine::ui::fields::ReportBadField("m_CarPath", "a list of roads");
            continue;
        }
        CarPath path;
        engine::ui::fields::Read(road, "FreeCarPath", path.FreeCarPath);
        engine::ui::fields::Read(road, "IsReverse", path.IsReverse);
        engine::ui::fields::Read(road, "InitPoint", path.InitPoint);
        m_CarPath.push_back(std::move(path));
    }
}

void FreeCarController::Awake() {
    // CreateCar takes a remainder by m_CarCount, so zero must not get past this point.
    if (m_CarCount <= 0) {
        engine::LogWarning(engine::Concat(Context, " on ", Owner()->Name(), ": m_CarCount ", m_CarCount,
                                          " leaves no car model; using ", DefaultCarCount));
        m_CarCount = DefaultCarCount;
    }
    for (CarPath& path : m_CarPath) {
        path.Waypoints = arrivals::WaypointsOf(engine::ObjectAt(*Owner(), path.FreeCarPath, Context));
        engine::GameObject* start = engine::ObjectAt(*Owner(), path.InitPoint, Context);
        // Falls back from InitPoint to the first waypoint, then to the origin. The position is
        // read once, so moving InitPoint later has no effect.
        path.StartPosition = start != nullptr
                                 ? start->Position()
                                 : (path.Waypoints.empty() ? glm::vec3(0.0f) : path.Waypoints.front());
    }
}

void FreeCarController::Start() {
    for (std::int32_t number = 0; number < m_CarCount; ++number) {
        CreateCar(number);
    }
}

FreeCar* FreeCarController::CreateCar(std::int32_t number) {
    const std::string carrierAsset = m_ResPath + std::string(CarrierAsset);
    // Numbers past the last model wrap round: with 25 models, car 27 gets model 2.
    const std::string modelAsset = m_ResPath + std::to_string(number % m_CarCount);
    engine::GameObject* carrier = engine::Prefab::Instantiate(carrierAsset, Owner());
    // The model is tried only once the carrier exists, so the warning can name the asset that
    // failed. Later attempts try again but stay silent.
    if (carrier == nullptr || engine::Prefab::Instantiate(modelAsset, carrier) == nullptr) {
        if (!m_ReportedMissing) {
            m_ReportedMissing = true;
            engine::LogWarning(engine::Concat(Context, " on ", Owner()->Name(), ": car asset ",
                                              carrier == nullptr ? carrierAsset : modelAsset,
                                              " is missing; such cars stay away"));
        }
        engine::GameObject::Destroy(carrier);
        return nullptr;
    }
    auto* car = carrier->AddComponent<FreeCar>();
    carrier->SetPosition(FreeCar::WaitingPosition);
    if (m_Speed > 0.0f) {
        car->SetSpeed(m_Speed);
    }
    // Pooled only when both assets loaded, so FindIdleCar never meets a car without its model.
    m_ObjectPool.push_back(car);
    return car;
}

void FreeCarController::Update() {
    m_TimeCount += engine::Time::DeltaTime();
    // m_Time starts at 0, so the first update already sends a car.
    if (m_TimeCount < m_Time) {
        return;
    }
    // Time beyond the wait is dropped, so a long frame sends one car, not several.
    m_TimeCount = 0.0f;
    m_Time = engine::Random::Range(ShortestWait, LongestWait);
    StartCar();
}

void FreeCarController::StartCar() {
    if (m_CarPath.empty()) {
        return;
    }
    const CarPath& path = m_CarPath[m_PathCount];
    // The turn passes on before a car is found, so a road that gets none waits a full round. Three
    // roads go 0, 1, 2, 0.
    m_PathCount = (m_PathCount + 1) % m_CarPath.size();
    FreeCar* car = FindIdleCar();
    if (car == nullptr) {
        car = CreateCar(static_cast<std::int32_t>(m_ObjectPool.size()));
    }
    if (car != nullptr) {
        car->Show(path.Waypoints, path.StartPosition, path.IsReverse);
    }
}

FreeCar* FreeCarController::FindIdleCar() const {
    if (m_ObjectPool.empty()) {
        return nullptr;
    }
    const std::size_t first =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_ObjectPool.size())));
    // Starts at a random car and wraps round, so each car is checked once: with 4 cars and first
    // 3, the order is 3, 0, 1, 2.
    for (std::size_t step = 0; step < m_ObjectPool.size(); ++step) {
        FreeCar* car = m_ObjectPool[(first + step) % m_ObjectPool.size()];
        if (!car->GetRun()) {
            return car;
        }
    }
    return nullptr;
}
