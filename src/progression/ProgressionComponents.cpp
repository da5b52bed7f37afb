/*
 * Ties the progression panels and list rows to the engine by registering each class under a
 * string, and gives GlobalData the callback that opens the rate-us panel.
 */
#include "progression/ProgressionComponents.h"

#include "core/GlobalData.h"
#include "engine/ComponentRegistry.h"
#include "progression/UIDebugPanel.h"
#include "progression/UIFundItem.h"
#include "progression/UIFundPanel.h"
#include "progression/UIGameAnalyticsPanel.h"
#include "progression/UIRateUsPanel.h"
#include "progression/UISettingPanel.h"
#include "progression/UITaskItem.h"
#include "progression/UITaskPanel.h"
#include "progression/UITestPanel.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

void RegisterProgressionComponents() {
    using engine::ComponentRegistry;
    // The strings are what prefabs refer to, so renaming a class must leave its string alone
    // unless the prefabs change with it.
    ComponentRegistry::Register<UIDebugPanel>("UIDebugPanel");
    ComponentRegistry::Register<UIFundItem>("UIFundItem");
    ComponentRegistry::Register<UIFundPanel>("UIFundPanel");
    ComponentRegistry::Register<UIGameAnalyticsPanel>("UIGameAnalyticsPanel");
    ComponentRegistry::Register<UIRateUsPanel>("UIRateUsPanel");
    ComponentRegistry::Register<UISettingPanel>("UISettingPanel");
    ComponentRegistry::Register<UITaskPanel>("UITaskPanel");
    ComponentRegistry::Register<UITaskItem>("UITaskItem");
    ComponentRegistry::Register<UITestPanel>("UITestPanel");
    // The grade rule decides when to offer a review; the panel is ours.
    GlobalData::SetRateUsPanelOpener([] {
        // Asked for at each call, not at registration, so the callback can be installed before a
        // manager exists; with none, the request is dropped.
        if (corvel::ui::manager::UIManager* manager = corvel::ui::manager::UIManager::Instance()) {
            manager->ShowPanel(std::make_shared<UIRateUsAttr>());
        }
    });
}
