/*
 * Walks the canvas trees and hands each live graphic to a callback together with its matrix,
 * alpha, raycast blocking and clip. WalkCanvases places each root canvas and starts the state, and
 * Walk carries that state down by value, so what one branch adds never reaches its siblings.
 * Callers can turn a screen point back into a graphic's own space with ToLocal.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat2x2.hpp>

namespace engine::ui {

namespace {

// What an object receives from those above it; Walk folds in the object's own transform, groups
// and masks before passing it on.
struct Inherited {
    glm::mat4 LocalToScreen;
    float Alpha;
    bool BlocksRaycasts;
    std::optional<Rect> Clip;
};

// Boxes the four transformed corners, so a rotated rectangle gets its upright bounding box: a
// 100x100 square turned by 45 degrees clips to about 141x141.
Rect ScreenBounds(const glm::mat4& toScreen, const Rect& local) {
    glm::vec2 min{std::numeric_limits<float>::max()};
    glm::vec2 max{std::numeric_limits<float>::lowest()};
    for (glm::vec2 corner : {local.Min, local.Max(), glm::vec2(local.Min.x, local.Max().y),
                             glm::vec2(local.Max().x, local.Min.y)}) {
        glm::vec2 point{toScreen * glm::vec4(corner, 0.0f, 1.0f)};
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

void Walk(GameObject& object, Inherited state, float pixelsPerUnit,
          const std::function<void(const GraphicVisit&)>& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    auto* rect = object.GetComponent<RectTransform>();
    if (rect != nullptr) {
        // Must come before LocalPosition is read below, or the matrix would use the position from
        // before the sync.
        rect->SyncLocalPosition();
    }
    glm::mat4 local = glm::translate(glm::mat4(1.0f), object.LocalPosition()) *
                      glm::mat4_cast(object.LocalRotation()) *
                      glm::scale(glm::mat4(1.0f), object.LocalScale());
    state.LocalToScreen = state.LocalToScreen * local;

    bool hideOwnGraphic = false;
    std::optional<Rect> childClip = state.Clip;
    // Groups and masks are gathered in a pass of their own, so a graphic listed before them on the
    // same object still gets their effect.
    for (const auto& component : object.Components()) {
        if (!component->IsLive()) {
            continue;
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get())) {
            // A group that ignores its parents replaces the inherited value instead of multiplying
            // it, matching the early stop in CanvasGroup::On.
            state.Alpha = group->IgnoreParentGroups() ? group->Alpha() : state.Alpha * group->Alpha();
            state.BlocksRaycasts = group->IgnoreParentGroups()
                                       ? group->BlocksRaycasts()
                                       : state.BlocksRaycasts && group->BlocksRaycasts();
        } else if (auto* mask = dynamic_cast<RectMask*>(component.get()); mask && rect) {
            Rect bounds = ScreenBounds(state.LocalToScreen, rect->LocalRect());
            // Nested masks can only shrink the visible area. The result goes to childClip because
            // a mask cuts its children, not the graphic on its own object.
            childClip = childClip ? childClip->Intersect(bounds) : bounds;
            if (auto* full = dynamic_cast<Mask*>(mask)) {
                hideOwnGraphic = !full->ShowMaskGraphic();
            }
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->IsLive()) {
            visit({graphic, state.LocalToScreen, state.Alpha, state.BlocksRaycasts, state.Clip,
                   hideOwnGraphic, pixelsPerUnit});
        }
    }
    state.Clip = childClip;
    // A child may be destroyed by a visit's side effects; walk a copy of the list.
    auto children = object.Children();
    for (GameObject* child : children) {
        if (!child->IsDestroyed()) {
            Walk(*child, state, pixelsPerUnit, visit);
        }
    }
}

} // namespace

std::optional<glm::vec2> GraphicVisit::ToLocal(glm::vec2 screenPoint) const {
    // Only the x and y axes and the translation matter for flat UI. With scale 0.5 and translation
    // (100, 200), screen point (150, 250) becomes (100, 100).
    glm::mat2 linear{glm::vec2(LocalToScreen[0]), glm::vec2(LocalToScreen[1])};
    if (std::abs(glm::determinant(linear)) < 1e-12f) {
        return std::nullopt;
    }
    return glm::inverse(linear) * (screenPoint - glm::vec2(LocalToScreen[3]));
}

void WalkCanvases(const std::function<void(const GraphicVisit&)>& visit) {
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        // Sets the root's position, scale and size, which Walk then reads, so it has to run first.
        canvas->ApplyScreen();
        GameObject& root = *canvas->Owner();
        glm::mat4 above = root.Parent() ? root.Parent()->LocalToWorld() : glm::mat4(1.0f);
        // A canvas on a column of a wide screen keeps to it: what waits beside the layout to slide
        // in stays out of sight and out of reach, as off the edge of a phone.
        const Rect area = canvas->ScreenArea();
        std::optional<Rect> clip;
        // An exact comparison is enough, since ScreenAreaFor returns the screen size itself when
        // no column is needed.
        if (area.Size != glm::vec2(Screen::Size())) {
            clip = area;
        }
        Walk(root, {above, 1.0f, true, clip}, canvas->ScaleFactor(), visit);
    }
}

} // namespace engine::ui
