#pragma once

#include "data/GameDefine.h"
#include "data/SharedRecords.h"
#include "engine/Json.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// Scene glue shared by the arrival sources and the income effects.
namespace arrivals {

// Makes the arrival, vehicle, effect and income components known to prefabs and scenes under their
// class names ("PeopleBusController", "GameEffectController"...). Safe to call more than once.
void RegisterArrivalComponents();

// A facility part written as {"Module": 7, "Id": 1, "Index": 0}. An absent field keeps `out`; a
// damaged one is logged, naming `context`, and keeps it too.
void ReadPart(const engine::Json& fields, std::string_view key, AirportPartData& out,
              std::string_view context);

// "CreatePeople": `count` passengers appear one per second at `point` in the given state (nothing is
// sent without a point: nobody would know where they appear).
void SendCreatePeople(engine::GameObject* point, std::int32_t count, bool effect,
                      GameDefine::PeopleTargetState target, GameDefine::PeoplePathState path);

// A waypoint path of the scene is an object whose children, in order, are the waypoints: their
// world positions, numbered from 0. An object without children (or none) gives an empty path.
std::vector<glm::vec3> WaypointsOf(const engine::GameObject* path);

} // namespace arrivals
