/*
 * Enters the upgrade panel, its pages, its list items and the tips dialog in the component
 * registry, each type under a fixed string. Those strings are what prefabs refer to, so renaming a
 * class here must not change its string unless the prefabs change too.
 */
#include "upgrade/UpgradeComponents.h"

#include "engine/ComponentRegistry.h"
#include "upgrade/UIUpgradeAttrListItem.h"
#include "upgrade/UIUpgradeCreatePanel.h"
#include "upgrade/UIUpgradeListItem.h"
#include "upgrade/UIUpgradeNoCreatePanel.h"
#include "upgrade/UIUpgradePanel.h"
#include "upgrade/UIUpgradeTipsPanel.h"
#include "upgrade/UIUpgradeUpgradePanel.h"

void RegisterUpgradeComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UIUpgradePanel>("UIUpgradePanel");
    ComponentRegistry::Register<UIUpgradeNoCreatePanel>("UIUpgradeNoCreatePanel");
    ComponentRegistry::Register<UIUpgradeCreatePanel>("UIUpgradeCreatePanel");
    ComponentRegistry::Register<UIUpgradeUpgradePanel>("UIUpgradeUpgradePanel");
    ComponentRegistry::Register<UIUpgradeListItem>("UIUpgradeListItem");
    // The upgrade page looks for UIUpgradeAttrListItem on its rows, whereas the two row kinds are
    // registered under names of their own.
    ComponentRegistry::Register<UIUpgradePartAttrListItem>("UIUpgradePartAttrListItem");
    ComponentRegistry::Register<UIUpgradeModuleAttrListItem>("UIUpgradeModuleAttrListItem");
    ComponentRegistry::Register<UIUpgradeTipsPanel>("UIUpgradeTipsPanel");
}
