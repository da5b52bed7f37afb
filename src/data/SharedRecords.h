#pragma once

#include "data/GameDefine.h"
#include "engine/DecimalJson.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <tuple>

namespace engine {
class GameObject;
}

using Decimal = engine::Decimal;

// Small records that carry keys and amounts between the tables, the save and the events.

// An amount of a prop in the tables (costs, rewards).
struct IdCount {
    std::int32_t Id = 0;
    std::int32_t Count = 0;
    friend bool operator==(const IdCount&, const IdCount&) = default;
    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(IdCount, Id), JSON_FIELD(IdCount, Count)};
    }
};

// One amount in the progress save's prop list.
struct PropData {
    std::int32_t Id = 0;
    Decimal Count;
    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(PropData, Id), JSON_FIELD(PropData, Count)};
    }
};

// One attribute of a part at one level.
struct LevelUpAttr {
    std::int32_t Id = 0;
    // The attribute's value at this level.
    float NowCount = 0.0f;
    // What this level adds to the airport-wide total.
    float AddCount = 0.0f;
    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(LevelUpAttr, Id), JSON_FIELD(LevelUpAttr, NowCount),
                          JSON_FIELD(LevelUpAttr, AddCount)};
    }
};

// The key of one facility part everywhere in the game.
struct AirportPartData {
    GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
    std::int32_t Id = 0;
    std::int32_t Index = 0;
    friend bool operator==(const AirportPartData&, const AirportPartData&) = default;
    static constexpr auto JsonFields() {
        return std::tuple{JSON_FIELD(AirportPartData, Module), JSON_FIELD(AirportPartData, Id),
                          JSON_FIELD(AirportPartData, Index)};
    }
};

// A running service countdown at a part.
struct AirportPartTime : AirportPartData {
    std::int32_t SubIndex = 0;
    float WaitTime = 0.0f;
};

// Argument of "AirportPartUpgrade".
struct AirportUpgrade : AirportPartData {
    bool Selected = false;
};

// A plane on a flight.
struct PlaneData {
    std::int32_t Id = 0;
    std::int32_t Line = 0;
    std::int32_t Time = 0;
};

// Argument of "ModuleBuildStart": where the construction sign of a module stands.
struct BuildTimeData {
    GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
    engine::GameObject* Target = nullptr;
};

// Where the camera goes to show a part.
struct CameraTargetData {
    AirportPartData PartData;
    glm::vec3 Point{0.0f};
    float Size = 0.0f;
};

// Argument of "CameraMoveTo": glide the camera's focus to a point, placed at a height of the screen,
// over a time in seconds, then call Arrived (when given; the sender keeps it safe to call).
struct CameraMoveToData {
    glm::vec3 Point{0.0f};
    float Screen = 0.5f;
    float Time = 1.0f;
    std::function<void()> Arrived;
};

// Argument of "ToiletDoorChange": the door and the playback speed of its opening animation.
struct ToiletDoorData {
    std::int32_t Index = 0;
    float Value = 0.0f;
};

// Argument of "CreatePeople": who appears where.
struct PlayerInit {
    engine::GameObject* Point = nullptr;
    std::int32_t Count = 0;
    bool IsEffect = false;
    GameDefine::PeopleTargetState TargetState = GameDefine::PeopleTargetState::StateNull;
    GameDefine::PeoplePathState PathState = GameDefine::PeoplePathState::StateNull;
};
