#pragma once

#include "engine/ConfiguredObjects.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/ui/JsonFields.h"
#include "passengers/ArrivalComponents.h"
#include "passengers/VisitorArrivalController.h"

#include <cstdint>
#include <string>
#include <vector>

// Arrivals by road (the bus stop, the taxi stand): each interval a vehicle of a random model drives
// the road `m_CarPath` and lets `m_PeopleCount` passengers out at its stop. Vehicles are pooled per
// model number and reused once they are back; model k is the asset `m_ResPath` + k.
template <typename Car>
class CarArrivalController : public VisitorArrivalController {
public:
    struct PooledCar {
        // The model number.
        std::int32_t Index = 0;
        Car* CarObject = nullptr;
    };

    void Configure(const engine::Json& fields) {
        VisitorArrivalController::Configure(fields);
        engine::ui::fields::Read(fields, "m_ResPath", m_ResPath);
        engine::ui::fields::Read(fields, "m_CarPath", m_CarPathPath);
        engine::ui::fields::Read(fields, "m_CarCount", m_CarCount);
        engine::ui::fields::Read(fields, "m_PeopleCount", m_PeopleCount);
    }

    void Awake() override {
        VisitorArrivalController::Awake();
        m_CarPath = engine::ObjectAt(*Owner(), m_CarPathPath, Context());
    }

    // Sends out one vehicle now: an idle one of the drawn model, or a new one.
    void CreateCar() {
        const std::int32_t model = engine::Random::Range(0, m_CarCount);
        for (const PooledCar& car : m_ObjectPool) {
            if (car.Index == model && !car.CarObject->Owner()->ActiveSelf()) {
                car.CarObject->Show(Owner()->Position());
                return;
            }
        }
        const std::string asset = m_ResPath + std::to_string(model);
        engine::GameObject* copy = engine::Prefab::Instantiate(asset, Owner());
        Car* car = copy != nullptr ? copy->GetComponent<Car>() : nullptr;
        if (car == nullptr) {
            ReportUnusable(asset, copy != nullptr);
            if (copy != nullptr) {
                engine::GameObject::Destroy(copy);
            }
            return;
        }
        car->Init(arrivals::WaypointsOf(m_CarPath), Owner()->Position(),
                  [this] { SendCreatePeople(m_PeopleCount); });
        m_ObjectPool.push_back({model, car});
    }

    const std::vector<PooledCar>& ObjectPool() const { return m_ObjectPool; }
    std::int32_t PeopleCount() const { return m_PeopleCount; }

protected:
    CarArrivalController(std::int32_t carCount, std::int32_t peopleCount)
        : m_CarCount(carCount), m_PeopleCount(peopleCount) {}

    void Arrive() override { CreateCar(); }

private:
    // Said once per controller: a missing model would otherwise be reported every interval.
    void ReportUnusable(const std::string& asset, bool loaded) {
        if (m_ReportedUnusable) {
            return;
        }
        m_ReportedUnusable = true;
        engine::LogWarning(engine::Concat(Context(), " on ", Owner()->Name(), ": vehicle asset ", asset,
                                          loaded ? " has no vehicle component" : " is missing",
                                          "; such vehicles bring nobody"));
    }

    std::string m_ResPath;
    std::string m_CarPathPath;
    engine::GameObject* m_CarPath = nullptr;
    std::int32_t m_CarCount;
    std::int32_t m_PeopleCount;
    std::vector<PooledCar> m_ObjectPool;
    bool m_ReportedUnusable = false;
};
