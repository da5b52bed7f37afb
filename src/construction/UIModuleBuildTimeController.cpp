/*
 * Answers each module build start with a new countdown display over the building site. The event's
 * BuildTimeData supplies the target and module, the configured template or the built-in one
 * supplies the look, and GameBuildTime takes over once Init has been called. The controller keeps
 * no list of the displays it makes, so it has no further hold on them after that.
 */
#include "construction/UIModuleBuildTimeController.h"

#include "construction/FloatingDisplays.h"
#include "construction/GameBuildTime.h"
#include "construction/SceneCamera.h"
#include "core/EventManager.h"
#include "data/SharedRecords.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/JsonFields.h"

namespace {

constexpr const char* Context = "UIModuleBuildTimeController";

// A dark tag with the time left over a progress bar; its bottom edge sits on the site's marker.
constexpr const char* BuiltInBuildTime = R"({"name": "GameBuildTime", "components": [
    {"type": "RectTransform", "sizeDelta": [220, 72], "pivot": [0.5, 0]},
    {"type": "Image", "color": "#1E2A3AD9", "cornerRadius": 18, "raycastTarget": false},
    {"type": "GameBuildTime", "m_TimeText": "Time", "m_TimeProgress": "Progress/Fill"}],
  "children": [
    {"name": "Time", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0.42], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "fontSize": 30, "fontStyle": "Bold", "alignment": "MiddleCenter", "color": "#FFFFFF",
         "raycastTarget": false}]},
    {"name": "Progress", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.42], "offsetMin": [14, 10],
         "offsetMax": [-14, 0]},
        {"type": "Image", "color": "#0B121B", "cornerRadius": 7, "raycastTarget": false}],
     "children": [
        {"name": "Fill", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0,
             "color": "#FFB531", "raycastTarget": false}]}]}]})";

} // namespace

// Only paths and a template name are stored here. They are resolved anew for each build start, so
// the canvas and camera need not exist when the controller is configured.
void UIModuleBuildTimeController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Canvas", m_CanvasPath);
    engine::ui::fields::Read(fields, "m_MainCamera", m_MainCameraPath);
    engine::ui::fields::Read(fields, "m_BuildTimeTemplate", m_BuildTimeTemplate);
}

void UIModuleBuildTimeController::Awake() {
    EventManager::Add(GameDefine::ModuleBuildStartEvent, this,
                      &UIModuleBuildTimeController::OnModuleBuildStart);
}

void UIModuleBuildTimeController::OnDestroy() {
    // Mirrors Awake with the same event, object and method; the registration refers to this
    // component, so it must not outlive it.
    EventManager::Remove(GameDefine::ModuleBuildStartEvent, this,
                         &UIModuleBuildTimeController::OnModuleBuildStart);
}

void UIModuleBuildTimeController::OnModuleBuildStart(const std::any& arg) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type. The match is exact, so senders must pass a BuildTimeData itself, not a pointer to one.
    const auto* data = std::any_cast<BuildTimeData>(&arg);
    if (data == nullptr) {
        return;
    }
    auto prefab = construction::DisplayTemplate(m_BuildTimeTemplate, BuiltInBuildTime, Context);
    engine::GameObject* display =
        engine::Prefab::Instantiate(*prefab, &construction::DisplayParent(*Owner(), m_CanvasPath, Context));
    auto* buildTime = display->GetComponent<GameBuildTime>();
    // The component is looked up on the display's root object only, so a custom template must
    // carry GameBuildTime there and not on a child.
    if (buildTime == nullptr) {
        engine::LogWarning(engine::Concat(Context, ": the display template \"", m_BuildTimeTemplate,
                                          "\" has no GameBuildTime; no countdown is shown"));
        // The display has already been created under the canvas by now, so it has to be removed or
        // an unused tag would stay on the screen.
        engine::GameObject::Destroy(display);
        return;
    }
    buildTime->Init(construction::FindSceneCamera(*Owner(), m_MainCameraPath, Context), data->Target,
                    data->Module);
}
