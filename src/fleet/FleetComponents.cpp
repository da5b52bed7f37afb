/*
 * Fills the engine's component registry with the fleet's types, each call pairing a C++ class with
 * the text name it is registered under. No component is created here. The names must be registered
 * before anything looks them up, so this has to run ahead of loading prefabs or scenes that use
 * them. A new fleet component needs its header included above and a line in the function below.
 */
#include "fleet/FleetComponents.h"

#include "engine/ComponentRegistry.h"
#include "fleet/PlaneModel.h"
#include "fleet/UI3DModule.h"
#include "fleet/UIAirportPlaneTips.h"
#include "fleet/UIAirportTime.h"
#include "fleet/UIAssignItem.h"
#include "fleet/UIAssignPanel.h"
#include "fleet/UIModifyPerkPanel.h"
#include "fleet/UINotPlaneItem.h"
#include "fleet/UIPlaneAttrPanel.h"
#include "fleet/UIPlaneFigures.h"
#include "fleet/UIPlaneFlyGoldTips.h"
#include "fleet/UIPlaneLinesItem.h"
#include "fleet/UIPlaneLinesPanel.h"
#include "fleet/UIPlaneListItem.h"
#include "fleet/UIPlaneListPanel.h"
#include "fleet/UIPlaneTimeTablePanel.h"
#include "fleet/UIRewardTips.h"
#include "fleet/UITimeTableItem.h"

void RegisterFleetComponents() {
    using engine::ComponentRegistry;
    // The name is a plain string that the compiler cannot compare with the type. Renaming a class
    // leaves its string as it was, while changing a string cuts off the data that refers to it.
    ComponentRegistry::Register<UIAirportTime>("UIAirportTime");
    ComponentRegistry::Register<UIAirportPlaneTips>("UIAirportPlaneTips");
    ComponentRegistry::Register<UIPlaneFlyGoldTips>("UIPlaneFlyGoldTips");
    ComponentRegistry::Register<UIRewardTips>("UIRewardTips");
    ComponentRegistry::Register<UI3DModule>("UI3DModule");
    ComponentRegistry::Register<PlaneModel>("PlaneModel");
    ComponentRegistry::Register<UIPlaneFigures>("UIPlaneFigures");
    // This type has no header of its own name above; it arrives through one of the others, as do
    // UITimeTablePlaneItem, UIAssignTimeItem and UIModifyPerkItem.
    ComponentRegistry::Register<UIPlaneTimeItem>("UIPlaneTimeItem");
    ComponentRegistry::Register<UIPlaneLinesItem>("UIPlaneLinesItem");
    ComponentRegistry::Register<UIPlaneLinesPanel>("UIPlaneLinesPanel");
    ComponentRegistry::Register<UITimeTablePlaneItem>("UITimeTablePlaneItem");
    ComponentRegistry::Register<UITimeTableItem>("UITimeTableItem");
    ComponentRegistry::Register<UINotPlaneItem>("UINotPlaneItem");
    ComponentRegistry::Register<UIPlaneTimeTablePanel>("UIPlaneTimeTablePanel");
    ComponentRegistry::Register<UIAssignItem>("UIAssignItem");
    ComponentRegistry::Register<UIAssignTimeItem>("UIAssignTimeItem");
    ComponentRegistry::Register<UIAssignPanel>("UIAssignPanel");
    ComponentRegistry::Register<UIPlaneListItem>("UIPlaneListItem");
    ComponentRegistry::Register<UIPlaneListPanel>("UIPlaneListPanel");
    ComponentRegistry::Register<UIPlaneAttrPanel>("UIPlaneAttrPanel");
    ComponentRegistry::Register<UIModifyPerkItem>("UIModifyPerkItem");
    ComponentRegistry::Register<UIModifyPerkPanel>("UIModifyPerkPanel");
}
