/*
 * Fills the shared ComponentRegistry so that prefab data can name UI components by string. The
 * entries hand over just a type, except RectTransform, which has a configuring function of its own
 * because the object may already have one. The strings are what prefabs contain, so renaming one
 * here breaks the prefabs that use it.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleHole.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
// A prefab object may list its RectTransform after a component that already added one.
Component* ConfigureRectTransform(GameObject& object, const Json& fields) {
    // RectOf gives the object's rectangle even when an earlier component added it, so the fields
    // land on that one instead of on a second RectTransform.
    RectTransform& rect = RectOf(object);
    rect.Configure(fields);
    return &rect;
}
} // namespace

void RegisterUiComponents() {
    ComponentRegistry::Register("RectTransform", ConfigureRectTransform);
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<CameraView>("CameraView");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Mask>("Mask");
    ComponentRegistry::Register<CircleHole>("CircleHole");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<GridLayoutGroup>("GridLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
}

} // namespace engine::ui
