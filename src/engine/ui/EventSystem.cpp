/*
 * Turns touches into pointer events on UI objects. Each Step raycasts every touch through the
 * canvases, then updates hover and runs Press, Move or Release on the PointerEventData kept for
 * that finger in m_Pointers. Handlers may destroy objects at any point, so pointers are checked
 * with Alive within a frame and through life tokens between frames: RememberLives stores the
 * tokens at the end of a Step and ForgetDestroyed tests them at the start of the next.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::ui {

namespace {

EventSystem* s_Current = nullptr;
// Two presses on one object closer together than this count as a double click.
constexpr double MultiClickSeconds = 0.3;

// The chain starts with the object itself and ends at its root; null gives an empty chain.
std::vector<GameObject*> AncestorsOf(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* current = object; current != nullptr; current = current->Parent()) {
        chain.push_back(current);
    }
    return chain;
}

// Within a frame a destroyed object is still in memory, only marked.
GameObject* Alive(GameObject* object) {
    return object != nullptr && !object->IsDestroyed() ? object : nullptr;
}

LifeToken LifeOf(GameObject* object) {
    return object != nullptr ? object->Life() : LifeToken();
}

// Asks only the token and never reads through the pointer, whose memory may have been freed since
// the last frame.
GameObject* IfAlive(GameObject* object, const LifeToken& life) {
    return life.IsAlive() ? object : nullptr;
}

} // namespace

EventSystem::EventSystem() {
    s_Current = this;
}

EventSystem::~EventSystem() {
    // A newer system may have taken over as current, and destroying the older one must not clear
    // it.
    if (s_Current == this) {
        s_Current = nullptr;
    }
}

EventSystem* EventSystem::Current() {
    return s_Current;
}

// Collects the hits in drawing order and reverses them at the end, so the topmost graphic comes
// first.
std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    int order = 0;
    WalkCanvases([&](const GraphicVisit& visit) {
        // Counted before the filters, so a hit's order is its place among all visited graphics,
        // not among the hits.
        ++order;
        if (!visit.Target->RaycastTarget() || !visit.BlocksRaycasts) {
            return;
        }
        if (visit.Clip && !visit.Clip->Contains(screenPoint)) {
            return;
        }
        // The rectangle test runs in the graphic's own space, which keeps it exact for rotated and
        // scaled graphics. One scaled to nothing cannot be hit.
        auto local = visit.ToLocal(screenPoint);
        if (!local || !visit.Target->Rect().LocalRect().Contains(*local) ||
            !visit.Target->IsRaycastLocationValid(*local)) {
            return;
        }
        GameObject* object = visit.Target->Owner();
        hits.push_back({object, visit.Target, object->Tag(), screenPoint, order});
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(glm::vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) {
        return std::nullopt;
    }
    return hits.front();
}

// Wider than Raycast: a visible graphic counts even if it is no raycast target, and
// IsRaycastLocationValid is not asked, so its whole rectangle covers the scene.
bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) {
    bool over = false;
    WalkCanvases([&](const GraphicVisit& visit) {
        // The walk cannot be stopped early, so once something is found the remaining visits return
        // at once.
        if (over || !visit.BlocksRaycasts || visit.HiddenByMask) {
            return;
        }
        // A label or a counter's backdrop need not take taps to hide the scene behind it.
        const bool drawn = visit.Alpha * visit.Target->GetColor().a * visit.Target->Tint().a > 0.0f;
        if (!drawn && !visit.Target->RaycastTarget()) {
            return;
        }
        if (visit.Clip && !visit.Clip->Contains(screenPoint)) {
            return;
        }
        auto local = visit.ToLocal(screenPoint);
        over = local && visit.Target->Rect().LocalRect().Contains(*local);
    });
    return over;
}

// Answers from the raycast of the last Step; an unknown pointer is over nothing.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && it->second.Data.PointerCurrentRaycast.Object != nullptr;
}

void EventSystem::Step(const FrameClock& /*clock*/) {
    Input::BeginFrame();
    // Has to run before any event is sent, since the stored pointers date from the previous frame.
    for (auto& [id, pointer] : m_Pointers) {
        ForgetDestroyed(pointer);
    }
    std::vector<int> seen;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch touch = Input::GetTouch(i);
        seen.push_back(touch.FingerId);
        // Creates the entry when a finger is first seen.
        PointerEventData& data = m_Pointers[touch.FingerId].Data;
        data.PointerId = touch.FingerId;
        data.Position = touch.Position;
        data.Delta = touch.DeltaPosition;
        auto hit = Raycast(touch.Position);
        // A miss stores an empty result, so the hovered object becomes null.
        data.PointerCurrentRaycast = hit.value_or(RaycastResult{});
        GameObject* hovered = data.PointerCurrentRaycast.Object;
        switch (touch.Phase) {
        case TouchPhase::Began:
            // Hover goes first, so an object is entered before it is pressed.
            UpdateHover(data, hovered);
            Press(data);
            Move(data);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            UpdateHover(data, hovered);
            Move(data);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The last stretch of movement can still start or continue a drag, and starting one on
            // another object gives up the click before Release looks at it.
            Move(data);
            if (touch.Phase == TouchPhase::Canceled) {
                data.EligibleForClick = false;
            }
            Release(data);
            // A lifted finger hovers nothing.
            UpdateHover(data, nullptr);
            break;
        }
    }
    // Pointers that vanished without an ending (input was reset) end without a click.
    for (auto it = m_Pointers.begin(); it != m_Pointers.end();) {
        if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
            ++it;
            continue;
        }
        PointerEventData& data = it->second.Data;
        // A pointer that ended normally was already cleared by Release and is only erased here.
        if (data.PointerPress || data.Dragging) {
            data.EligibleForClick = false;
            Release(data);
        }
        UpdateHover(data, nullptr);
        it = m_Pointers.erase(it);
    }
    // Done after all handlers have run, so the tokens match the pointers that will be carried into
    // the next frame.
    for (auto& [id, pointer] : m_Pointers) {
        RememberLives(pointer);
    }
}

void EventSystem::ForgetDestroyed(TrackedPointer& pointer) {
    PointerEventData& data = pointer.Data;
    data.PointerEnter = IfAlive(data.PointerEnter, pointer.Enter);
    data.PointerPress = IfAlive(data.PointerPress, pointer.Press);
    data.RawPointerPress = IfAlive(data.RawPointerPress, pointer.RawPress);
    data.PointerDrag = IfAlive(data.PointerDrag, pointer.Drag);
    data.PointerPressRaycast.Object = IfAlive(data.PointerPressRaycast.Object, pointer.PressHit);
    // The target graphic belongs to the hit object, so it must be dropped along with it.
    if (data.PointerPressRaycast.Object == nullptr) {
        data.PointerPressRaycast.Target = nullptr;
    }
    // No token is kept for the current hit, so it is dropped each frame and found again by the
    // raycast in Step.
    data.PointerCurrentRaycast = {};
}

void EventSystem::RememberLives(TrackedPointer& pointer) {
    PointerEventData& data = pointer.Data;
    pointer.Enter = LifeOf(Alive(data.PointerEnter));
    pointer.Press = LifeOf(Alive(data.PointerPress));
    pointer.RawPress = LifeOf(Alive(data.RawPointerPress));
    pointer.Drag = LifeOf(Alive(data.PointerDrag));
    pointer.PressHit = LifeOf(Alive(data.PointerPressRaycast.Object));
}

// Picks the objects that will receive the rest of this gesture. The press and the drag are looked
// up separately, so a button inside a scrolling list can be pressed while the list stands ready to
// take the drag.
void EventSystem::Press(PointerEventData& data) {
    data.EligibleForClick = true;
    data.Dragging = false;
    data.Used = false;
    data.PressPosition = data.Position;
    data.PointerPressRaycast = data.PointerCurrentRaycast;
    GameObject* hit = data.PointerCurrentRaycast.Object;

    GameObject* pressed = FindEventHandler<IPointerDownHandler>(hit);
    if (pressed != nullptr) {
        ExecuteEvent<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // With no handler for the press itself, the click handler is remembered as pressed, so
        // Release can still click it.
        pressed = FindEventHandler<IPointerClickHandler>(hit);
    }
    double now = Time::RealtimeSinceStartup();
    data.ClickCount =
        pressed != nullptr && pressed == data.PointerPress && now - data.ClickTime < MultiClickSeconds
            ? data.ClickCount + 1
            : 1;
    data.ClickTime = now;
    // The OnPointerDown handler may have destroyed any of these objects.
    data.PointerPress = Alive(pressed);
    data.RawPointerPress = Alive(hit);
    data.PointerDrag = Alive(FindEventHandler<IDragHandler>(hit));
    if (data.PointerDrag != nullptr) {
        ExecuteEvent<IInitializePotentialDragHandler>(
            data.PointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
}

// Starts a drag once the finger is far enough from where it was pressed, then reports movement to
// the drag object.
void EventSystem::Move(PointerEventData& data) {
    data.PointerDrag = Alive(data.PointerDrag);
    if (data.PointerDrag == nullptr) {
        return;
    }
    // Measured from the press position, not from the last frame, so slow movement adds up: a
    // finger now 3 across and 4 down from the press has gone 5.
    if (!data.Dragging && glm::length(data.Position - data.PressPosition) >= m_DragThreshold) {
        ExecuteEvent<IBeginDragHandler>(data.PointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees Dragging as false.
        data.Dragging = true;
    }
    // Checks the object again because OnBeginDrag may have destroyed it.
    if (!data.Dragging || Alive(data.PointerDrag) == nullptr) {
        return;
    }
    // Another object takes the drag: the press on the pressed object is given up.
    if (data.PointerPress != nullptr && data.PointerPress != data.PointerDrag) {
        ExecuteEvent<IPointerUpHandler>(data.PointerPress,
                                        [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.EligibleForClick = false;
        data.PointerPress = nullptr;
        data.RawPointerPress = nullptr;
    }
    // A finger held still during a drag sends no OnDrag.
    if (data.Delta != glm::vec2(0.0f)) {
        ExecuteEvent<IDragHandler>(data.PointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

// Sends pointer up, then the click, then the end of the drag, and clears the gesture.
void EventSystem::Release(PointerEventData& data) {
    GameObject* pressed = Alive(data.PointerPress);
    ExecuteEvent<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the finger to lift over the object it pressed: sliding from one button to
    // another clicks neither.
    GameObject* clickHandler = FindEventHandler<IPointerClickHandler>(data.PointerCurrentRaycast.Object);
    if (pressed != nullptr && pressed == clickHandler && data.EligibleForClick) {
        ExecuteEvent<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.Dragging && Alive(data.PointerDrag) != nullptr) {
        ExecuteEvent<IEndDragHandler>(data.PointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared after the handlers, which can still read the gesture while they run.
    data.EligibleForClick = false;
    data.PointerPress = nullptr;
    data.RawPointerPress = nullptr;
    data.PointerDrag = nullptr;
    data.Dragging = false;
}

// Sends exits for the old object and its ancestors, then enters for the new ones, each from the
// innermost object outwards. Moving between two buttons of one panel touches only the buttons, as
// the panel is in both chains. A null target leaves everything.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* hovered) {
    GameObject* previous = Alive(data.PointerEnter);
    if (previous == hovered) {
        return;
    }
    std::vector<GameObject*> oldChain = AncestorsOf(previous);
    std::vector<GameObject*> newChain = AncestorsOf(hovered);
    auto inChain = [](const std::vector<GameObject*>& chain, GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Objects that contain both the old and the new one are neither left nor entered.
    data.PointerEnter = hovered;
    for (GameObject* object : oldChain) {
        if (!inChain(newChain, object)) {
            ExecuteEvent<IPointerExitHandler>(object, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (GameObject* object : newChain) {
        if (!inChain(oldChain, object)) {
            ExecuteEvent<IPointerEnterHandler>(object,
                                               [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

} // namespace engine::ui
