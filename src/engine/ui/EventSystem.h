#pragma once

#include "engine/Engine.h"
#include "engine/ui/PointerEvents.h"

#include <map>
#include <optional>
#include <vector>

namespace engine::ui {

// Finds what the pointers touch on the canvases and tells the objects: enter and exit, down,
// up and click (released on the object that took the press), and drags (begun once the
// pointer moved DragThreshold pixels; a drag taken by another object cancels the click).
// Runs in the input phase of each frame, after Input.
class EventSystem : public FrameSystem {
public:
    static constexpr float DefaultDragThreshold = 10.0f;

    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The one that runs now, or null.
    static EventSystem* Current();

    void Step(const FrameClock& clock) override;

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels; }
    // Whether the pointer with that id is over a UI element (as of this frame).
    bool IsPointerOverGameObject(int pointerId = 0) const;

    // Every raycast target under a screen point, topmost first. Inactive objects, disabled
    // components, targets outside their masks and subtrees of canvas groups that do not block
    // raycasts are skipped.
    static std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
    static std::optional<RaycastResult> Raycast(glm::vec2 screenPoint);
    // Whether the UI covers a screen point, so the scene below must not take it: a raycast target
    // or anything drawn there, unless a canvas group above lets raycasts through.
    static bool IsPointerOverUI(glm::vec2 screenPoint);

private:
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Move(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* hovered);

    // A pointer with the lives of the objects it refers to: objects destroyed since last frame
    // are released at the end of that frame and must be forgotten before they are touched.
    struct TrackedPointer {
        PointerEventData Data;
        LifeToken Enter, Press, RawPress, Drag, PressHit;
    };
    void ForgetDestroyed(TrackedPointer& pointer);
    void RememberLives(TrackedPointer& pointer);

    float m_DragThreshold = DefaultDragThreshold;
    std::map<int, TrackedPointer> m_Pointers;
};

// Sends an event to the handlers of T on one object; true when there was any.
template <typename T, typename Call>
bool ExecuteEvent(GameObject* object, Call&& call);
// The nearest object from `object` up through its parents with a live handler of T, or null.
template <typename T>
GameObject* FindEventHandler(GameObject* object);

} // namespace engine::ui

#include "engine/ui/EventSystem.inl"
