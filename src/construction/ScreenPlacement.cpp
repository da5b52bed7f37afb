#include "construction/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace construction {

void PlaceOverWorldPoint(engine::GameObject& display, const engine::Camera& camera, const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    engine::ui::RectOf(display).SetScreenPosition({screen.x, screen.y});
}

} // namespace construction
