#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"

#include <any>
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <string>

class PeoplePlayer;

// The one factory and pool of passengers. "CreatePeople" spawns a batch, one passenger per second
// of game time (several batches may run at once); "ClearPeople" hides a finished passenger and
// keeps it for reuse. Passengers are created as its children and never destroyed during play.
// Configured: "m_ResPath" (model k is the asset m_ResPath + k), "m_PeopleModelCount".
class PlayerController : public engine::Component {
public:
    static constexpr double SpawnSeconds = 1.0;
    static constexpr std::string_view SparkEffect = "Effect/BodySpark";

    std::int32_t m_PeopleModelCount = 3;
    std::string m_ResPath;

    void Configure(const engine::Json& fields);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Idle passengers, earliest returned first.
    const std::deque<PeoplePlayer*>& Pool() const { return m_PeoplePool; }

private:
    void OnCreatePeople(const std::any& arg);
    void OnClearPeople(const std::any& arg);
    engine::Sequence SpawnBatch(PlayerInit init);
    void SpawnOne(const PlayerInit& init, const glm::vec3& position, const glm::vec3& facing);
    PeoplePlayer* TakeFromPool(const glm::vec3& facing);

    std::deque<PeoplePlayer*> m_PeoplePool;
};
