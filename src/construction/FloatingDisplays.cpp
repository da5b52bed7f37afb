/*
 * Settles where a floating display is attached and what it is built from. Both public functions
 * walk a chain of fallbacks, from the configured value down to something made here, so a
 * controller without display settings can still show its displays. Parsed built-in templates stay
 * in a cache shared by the callers that pass the same JSON text.
 */
#include "construction/FloatingDisplays.h"

#include "construction/ConfigFields.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <map>
#include <string>

namespace construction {

namespace {

constexpr const char* OwnCanvasName = "DisplayCanvas";

// Parses each JSON text once and keys the result by the text itself. A text that yields no prefab
// is stored as null, so it is not parsed again and DisplayTemplate hands that null to its caller.
std::shared_ptr<const engine::Prefab> BuiltIn(std::string_view json) {
    static std::map<std::string, std::shared_ptr<const engine::Prefab>, std::less<>> parsed;
    auto found = parsed.find(json);
    if (found == parsed.end()) {
        auto document = engine::ParseJson(json);
        auto prefab = document ? engine::Prefab::FromJson(*document, "built-in display") : std::nullopt;
        found = parsed
                    .emplace(std::string(json),
                             prefab ? std::make_shared<const engine::Prefab>(std::move(*prefab)) : nullptr)
                    .first;
    }
    return found->second;
}

} // namespace

engine::GameObject& DisplayParent(engine::GameObject& owner, std::string_view canvasPath,
                                  std::string_view context) {
    if (engine::GameObject* configured = engine::ObjectAt(owner, canvasPath, context)) {
        return *configured;
    }
    if (engine::ui::Canvas::Of(owner) != nullptr) {
        return owner;
    }
    // Searched by name before a canvas is made, so repeated calls for one owner share a single
    // canvas instead of stacking new ones.
    if (engine::GameObject* own = owner.FindChild(OwnCanvasName)) {
        return *own;
    }
    engine::GameObject* canvas = engine::ui::CreateUiObject(OwnCanvasName, &owner);
    canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(DisplayCanvasSortingOrder);
    return *canvas;
}

std::shared_ptr<const engine::Prefab> DisplayTemplate(std::string_view path, std::string_view builtInJson,
                                                      std::string_view context) {
    if (!path.empty()) {
        if (auto prefab = engine::Prefab::Load(path)) {
            return prefab;
        }
        engine::LogWarning(engine::Concat(context, ": the display template \"", path,
                                          "\" is missing; the built-in one is used"));
    }
    return BuiltIn(builtInJson);
}

} // namespace construction
