/*
 * Registers the engine's UI components and then the game's, tying each class to the name by which
 * prefab data asks for it.
 */
#include "ui/UIComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "ui/FlyProp.h"
#include "ui/LanguageText.h"
#include "ui/UIAdaptScreenSafeArea.h"
#include "ui/UIButton.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIGamePropCount.h"
#include "ui/UIImage.h"
#include "ui/UIListView.h"
#include "ui/UILoadingPanel.h"
#include "ui/UIPlaneIconItem.h"
#include "ui/UIShortTipsPanel.h"
#include "ui/UIText.h"
#include "ui/UITextGradient.h"
#include "ui/UITipsPanel.h"

namespace corvel::ui {

void RegisterComponents() {
    engine::ui::RegisterUiComponents();
    using engine::ComponentRegistry;
    // The string is what prefab data refers to, so a renamed class must keep its string or the
    // prefabs that use it must change too. A further component needs its own line here before
    // prefabs can name it. UIBaseListViewItem has a protected constructor, so only classes derived
    // from it can be registered.
    ComponentRegistry::Register<UIButton>("UIButton");
    ComponentRegistry::Register<UIImage>("UIImage");
    ComponentRegistry::Register<UIText>("UIText");
    ComponentRegistry::Register<UITextGradient>("UITextGradient");
    ComponentRegistry::Register<UIScrollView>("UIScrollView");
    ComponentRegistry::Register<UIListView>("UIListView");
    ComponentRegistry::Register<UIAdaptScreenSafeArea>("UIAdaptScreenSafeArea");
    ComponentRegistry::Register<LanguageText>("LanguageText");
    ComponentRegistry::Register<UIGamePropCount>("UIGamePropCount");
    ComponentRegistry::Register<UITipsPanel>("UITipsPanel");
    ComponentRegistry::Register<FlyProp>("FlyProp");
    ComponentRegistry::Register<UIFlyPropList>("UIFlyPropList");
    ComponentRegistry::Register<UIShortTipsPanel>("UIShortTipsPanel");
    ComponentRegistry::Register<UILoadingPanel>("UILoadingPanel");
    ComponentRegistry::Register<UIPlaneIconItem>("UIPlaneIconItem");
}

} // namespace corvel::ui
