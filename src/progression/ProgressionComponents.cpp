#include "progression/ProgressionComponents.h"

#include "engine/ComponentRegistry.h"
#include "progression/UISettingPanel.h"
#include "progression/UITaskItem.h"
#include "progression/UITaskPanel.h"
#include "progression/UITestPanel.h"

void RegisterProgressionComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<UISettingPanel>("UISettingPanel");
    ComponentRegistry::Register<UITaskPanel>("UITaskPanel");
    ComponentRegistry::Register<UITaskItem>("UITaskItem");
    ComponentRegistry::Register<UITestPanel>("UITestPanel");
}
