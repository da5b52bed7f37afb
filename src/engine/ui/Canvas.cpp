/*
 * Keeps a list of the enabled canvases and works out where each lies on the screen and at what
 * scale. OnEnable and OnDisable maintain the list, InDrawOrder filters and sorts it, and
 * ApplyScreen turns ScreenArea and ScaleFactor into the root object's transform and rectangle,
 * which must be in place before the tree below is measured.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t s_NextEnableSerial = 1;
} // namespace

// With a 1080x1920 reference, a 1920x1080 screen gives a column 1080 * 1080 / 1920 = 607.5 wide
// starting at x = 656.25, while a 1080x2400 screen would need 1350 and so is used whole. Raising
// the reference to at least 1 keeps the division away from zero.
Rect Canvas::ScreenAreaFor(glm::vec2 referenceResolution) {
    const glm::vec2 screen = glm::vec2(Screen::Size());
    const glm::vec2 reference = glm::max(referenceResolution, glm::vec2(1.0f));
    const float columnWidth = screen.y * reference.x / reference.y;
    if (columnWidth >= screen.x) {
        return Rect{{0.0f, 0.0f}, screen};
    }
    return Rect{{(screen.x - columnWidth) * 0.5f, 0.0f}, {columnWidth, screen.y}};
}

Rect Canvas::ScreenArea() const {
    return ScreenAreaFor(m_ReferenceResolution);
}

// At 1080x2400 the width ratio is 1 and the height ratio 1.25, so a match of 0.5 gives 2^(0.5 *
// log2 1.25), about 1.118. On a column both ratios are equal and the match has no effect.
float Canvas::ScaleFactor() const {
    glm::vec2 screen = ScreenArea().Size;
    glm::vec2 reference = glm::max(m_ReferenceResolution, glm::vec2(1.0f));
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float match = std::clamp(m_MatchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::ApplyScreen() const {
    GameObject& object = *Owner();
    auto* rect = object.GetComponent<RectTransform>();
    // A canvas under another rectangle is laid out by that parent, so it is left alone here and
    // out of InDrawOrder.
    if (rect == nullptr || rect->ParentRect() != nullptr) {
        return;
    }
    const Rect area = ScreenArea();
    const glm::vec2 screen = area.Size;
    float scale = ScaleFactor();
    // Written only when they change, so the world stamps of the whole UI stay put between frames.
    const glm::vec3 position{area.Min + screen * 0.5f, 0.0f};
    const glm::vec3 scaling{scale, scale, 1.0f};
    const glm::quat upright{1.0f, 0.0f, 0.0f, 0.0f};
    if (object.LocalPosition() != position) {
        object.SetLocalPosition(position);
    }
    if (object.LocalScale() != scaling) {
        object.SetLocalScale(scaling);
    }
    if (object.LocalRotation() != upright) {
        object.SetLocalRotation(upright);
    }
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The object's scale multiplies this size back up to the screen area's pixels.
    rect->SetSizeDelta(screen / scale);
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : LiveCanvases()) {
        auto* rect = canvas->Owner()->GetComponent<RectTransform>();
        if (rect != nullptr && rect->ParentRect() == nullptr) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->m_SortingOrder != b->m_SortingOrder) {
            return a->m_SortingOrder < b->m_SortingOrder;
        }
        return a->m_EnableSerial < b->m_EnableSerial;
    });
    return canvases;
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const GameObject* current = &object; current != nullptr; current = current->Parent()) {
        if (auto* canvas = current->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::Awake() {
    RectOf(*Owner());
}

void Canvas::OnEnable() {
    // A canvas enabled again gets a new serial and so moves above others of the same sorting
    // order.
    m_EnableSerial = s_NextEnableSerial++;
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    // The list holds raw pointers, so a canvas must leave it before it is freed.
    std::erase(LiveCanvases(), this);
}

void Canvas::Configure(const Json& json) {
    fields::Read(json, "referenceResolution", m_ReferenceResolution);
    fields::Read(json, "matchWidthOrHeight", m_MatchWidthOrHeight);
    fields::Read(json, "sortingOrder", m_SortingOrder);
}

} // namespace engine::ui
