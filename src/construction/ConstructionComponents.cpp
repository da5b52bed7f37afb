/*
 * Fills the engine's component registry with the construction classes, pairing each C++ type with
 * the string a prefab uses to ask for it. No component is created here; the registry only learns
 * which type stands behind which name, so this has to run before a prefab using one of these names
 * is turned into objects.
 */
#include "construction/ConstructionComponents.h"

#include "construction/AirportModule.h"
#include "construction/AirportModuleController.h"
#include "construction/AirportPartClick.h"
#include "construction/AirportTarget.h"
#include "construction/CameraController.h"
#include "construction/GameBuildTime.h"
#include "construction/GameMap.h"
#include "construction/PartRender.h"
#include "construction/PartTimePointController.h"
#include "construction/PhysicsClickRaycaster.h"
#include "construction/UIModuleBuildTimeController.h"
#include "construction/UIPartLoadingTime.h"
#include "construction/UIPartLoadingTimeController.h"
#include "engine/ComponentRegistry.h"

namespace construction {

void RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<AirportModuleController>("AirportModuleController");
    ComponentRegistry::Register<AirportModule>("AirportModule");
    ComponentRegistry::Register<AirportTarget>("AirportTarget");
    ComponentRegistry::Register<AirportPartClick>("AirportPartClick");
    ComponentRegistry::Register<PartRender>("PartRender");
    // The same class goes in under a second name, so a prefab may say AirportPart or PartRender
    // and get identical behaviour; PartRender.h has the matching type alias.
    ComponentRegistry::Register<PartRender>("AirportPart");
    ComponentRegistry::Register<UIModuleBuildTimeController>("UIModuleBuildTimeController");
    ComponentRegistry::Register<GameBuildTime>("GameBuildTime");
    ComponentRegistry::Register<PartTimePointController>("PartTimePointController");
    ComponentRegistry::Register<UIPartLoadingTimeController>("UIPartLoadingTimeController");
    ComponentRegistry::Register<UIPartLoadingTime>("UIPartLoadingTime");
    ComponentRegistry::Register<CameraController>("CameraController");
    ComponentRegistry::Register<GameMap>("GameMap");
    ComponentRegistry::Register<PhysicsClickRaycaster>("PhysicsClickRaycaster");
}

} // namespace construction
