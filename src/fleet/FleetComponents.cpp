#include "fleet/FleetComponents.h"

#include "engine/ComponentRegistry.h"
#include "fleet/PlaneModel.h"
#include "fleet/UI3DModule.h"
#include "fleet/UIAirportPlaneTips.h"
#include "fleet/UIAirportTime.h"
#include "fleet/UIPlaneFlyGoldTips.h"
#include "fleet/UIRewardTips.h"

void RegisterFleetComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIAirportTime>("UIAirportTime");
    ComponentRegistry::Register<UIAirportPlaneTips>("UIAirportPlaneTips");
    ComponentRegistry::Register<UIPlaneFlyGoldTips>("UIPlaneFlyGoldTips");
    ComponentRegistry::Register<UIRewardTips>("UIRewardTips");
    ComponentRegistry::Register<UI3DModule>("UI3DModule");
    ComponentRegistry::Register<PlaneModel>("PlaneModel");
}
