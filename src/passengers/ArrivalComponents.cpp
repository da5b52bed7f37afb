/*
 * Links scene data to the arrival code through four free functions that keep no state of their own
 * here. One binds component classes to the names used in scenes, one reads a facility part from
 * JSON, one packs a passenger request into an event, and one turns the children of a path object
 * into positions. The last three accept missing input: an absent key, a null point or a null path
 * ends the call early without an error.
 */
#include "passengers/ArrivalComponents.h"

#include "core/EventManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/JsonReflect.h"
#include "engine/Log.h"
#include "engine/ObjectPath.h"
#include "passengers/AddGoldNumber.h"
#include "passengers/AdditionalBus.h"
#include "passengers/EffectBurst.h"
#include "passengers/FreeCar.h"
#include "passengers/FreeCarController.h"
#include "passengers/GameEffectController.h"
#include "passengers/PassagewayController.h"
#include "passengers/PeopleBus.h"
#include "passengers/PeopleBusController.h"
#include "passengers/PeoplePlane.h"
#include "passengers/PeoplePlaneController.h"
#include "passengers/PeopleTaxi.h"
#include "passengers/PeopleTaxiController.h"
#include "passengers/WalkBob.h"

namespace arrivals {

void RegisterArrivalComponents() {
    using engine::ComponentRegistry;
    // Scenes refer to the string, not to the C++ type, so a renamed class must keep its string
    // here.
    ComponentRegistry::Register<PeopleBusController>("PeopleBusController");
    ComponentRegistry::Register<PeopleBus>("PeopleBus");
    ComponentRegistry::Register<PeopleTaxiController>("PeopleTaxiController");
    ComponentRegistry::Register<PeopleTaxi>("PeopleTaxi");
    ComponentRegistry::Register<PassagewayController>("PassagewayController");
    ComponentRegistry::Register<PeoplePlaneController>("PeoplePlaneController");
    ComponentRegistry::Register<PeoplePlane>("PeoplePlane");
    ComponentRegistry::Register<AdditionalBus>("AdditionalBus");
    ComponentRegistry::Register<FreeCarController>("FreeCarController");
    ComponentRegistry::Register<FreeCar>("FreeCar");
    ComponentRegistry::Register<GameEffectController>("GameEffectController");
    ComponentRegistry::Register<AddGoldNumber>("AddGoldNumber");
    ComponentRegistry::Register<EffectBurst>("EffectBurst");
    ComponentRegistry::Register<WalkBob>("WalkBob");
}

void ReadPart(const engine::Json& fields, std::string_view key, AirportPartData& out,
              std::string_view context) {
    auto it = fields.find(key);
    if (it == fields.end()) {
        return;
    }
    try {
        // Parsing works on a copy that starts from the current value. If FromJson throws halfway,
        // the half-filled copy is dropped and out stays whole.
        AirportPartData part = out;
        engine::FromJson(*it, part);
        out = part;
    } catch (const engine::JsonReadError& error) {
        engine::LogWarning(engine::Concat(context, ": ", key, " is not a facility part (", error.what(),
                                          "); keeping ", static_cast<int>(out.Module), "/", out.Id, "/",
                                          out.Index));
    }
}

void SendCreatePeople(engine::GameObject* point, std::int32_t count, bool effect,
                      GameDefine::PeopleTargetState target, GameDefine::PeoplePathState path) {
    // Callers may pass the result of a failed object lookup straight in, as AdditionalBus does
    // with its configured point.
    if (point == nullptr) {
        return;
    }
    PlayerInit init;
    init.Point = point;
    init.Count = count;
    init.IsEffect = effect;
    init.TargetState = target;
    init.PathState = path;
    EventManager::Send(GameDefine::CreatePeopleEvent, init);
}

std::vector<glm::vec3> WaypointsOf(const engine::GameObject* path) {
    std::vector<glm::vec3> points;
    if (path == nullptr) {
        return points;
    }
    points.reserve(path->Children().size());
    for (const engine::GameObject* waypoint : path->Children()) {
        // Positions are copied at the time of the call, so a waypoint that moves later does not
        // change a path already handed out.
        points.push_back(waypoint->Position());
    }
    return points;
}

} // namespace arrivals
