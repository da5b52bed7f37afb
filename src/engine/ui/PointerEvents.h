#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// What a raycast hit: the topmost graphic under a screen point and its object's tag.
struct RaycastResult {
    GameObject* Object = nullptr;
    Graphic* Target = nullptr;
    std::string Tag;
    glm::vec2 ScreenPosition{0.0f};
    // Drawing order among the hits (higher = drawn later = on top).
    int Order = 0;
};

// One pointer (finger) as the event system follows it from press to release.
struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    // The object under the pointer now, and at the press.
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    GameObject* PointerEnter = nullptr;
    // The object that took the press (handles down/up/click), the object hit at the press, and
    // the object that takes the drag.
    GameObject* PointerPress = nullptr;
    GameObject* RawPointerPress = nullptr;
    GameObject* PointerDrag = nullptr;
    bool Dragging = false;
    bool EligibleForClick = false;
    int ClickCount = 0;
    double ClickTime = 0.0;
    // Handlers may mark an event used; nothing else reads it.
    bool Used = false;
};

// Components receive pointer events by implementing these. An event goes to the nearest
// object, from the one hit up through its parents, that has a live handler for it; every live
// handler on that object is called.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace engine::ui
