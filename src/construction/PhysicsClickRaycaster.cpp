/*
 * Turns touches into clicks on 3D objects by remembering, per finger, which object was pressed and
 * where. Update records a press when a touch begins, drops it when the finger strays too far, and
 * on release casts a second ray to check that the same object is still under the finger. Only then
 * does Click build the pointer event and send it to the object's handlers. The press map is the
 * sole state carried between frames.
 */
#include "construction/PhysicsClickRaycaster.h"

#include "engine/Input.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"
#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>
#include <limits>
#include <set>

namespace {

// Uses the event system's own threshold when there is one, so a drag on the airport and a drag on
// the canvas are judged alike.
float DragThreshold() {
    const auto* events = engine::ui::EventSystem::Current();
    return events ? events->DragThreshold() : engine::ui::EventSystem::DefaultDragThreshold;
}

} // namespace

engine::Camera* PhysicsClickRaycaster::ViewCamera() const {
    auto* own = Owner()->GetComponent<engine::Camera>();
    return own && own->IsLive() ? own : engine::Camera::Main();
}

engine::GameObject* PhysicsClickRaycaster::ClickableAt(glm::vec2 screenPoint) const {
    const engine::Camera* camera = ViewCamera();
    if (camera == nullptr) {
        return nullptr;
    }
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    engine::GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const engine::BoxCollider* collider : engine::BoxCollider::All()) {
        engine::GameObject* handler =
            engine::ui::FindEventHandler<engine::ui::IPointerClickHandler>(collider->Owner());
        if (handler == nullptr) {
            continue;
        }
        // Starting from infinity lets the first hit win, and the strict comparison keeps the
        // earlier collider on a tie. The result is the handler's object and not the collider's, so
        // two colliders that lead to one handler count as the same object for press and release.
        if (auto hit = collider->Raycast(ray); hit && hit->Distance < nearestDistance) {
            nearestDistance = hit->Distance;
            nearest = handler;
        }
    }
    return nearest;
}

void PhysicsClickRaycaster::Update() {
    std::set<int> present;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        present.insert(touch.FingerId);
        auto press = m_Presses.find(touch.FingerId);
        switch (touch.Phase) {
        case engine::TouchPhase::Began:
            // A touch that begins over the UI leaves no entry, so its later phases find nothing to
            // click, even if it is released over a facility.
            if (!engine::ui::EventSystem::IsPointerOverUI(touch.Position)) {
                if (engine::GameObject* object = ClickableAt(touch.Position)) {
                    m_Presses[touch.FingerId] = {object, object->Life(), touch.Position};
                }
            }
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // Once erased, a press is not restored by moving the finger back; the finger has to be
            // lifted and put down again.
            if (press != m_Presses.end() &&
                glm::distance(touch.Position, press->second.Position) > DragThreshold()) {
                m_Presses.erase(press);
            }
            break;
        case engine::TouchPhase::Ended:
            if (press != m_Presses.end()) {
                // Copied because erasing invalidates the iterator, and erased before the click so
                // that the map no longer holds this press while handlers run.
                const Press pressed = press->second;
                m_Presses.erase(press);
                // The life check comes first because the stored pointer alone cannot tell a
                // destroyed object from a new one at the same address.
                if (pressed.Life.IsAlive() && !engine::ui::EventSystem::IsPointerOverUI(touch.Position) &&
                    glm::distance(touch.Position, pressed.Position) <= DragThreshold() &&
                    ClickableAt(touch.Position) == pressed.Object) {
                    Click(pressed.Object, touch.FingerId, touch.Position, pressed);
                }
            }
            break;
        case engine::TouchPhase::Canceled:
            if (press != m_Presses.end()) {
                m_Presses.erase(press);
            }
            break;
        }
    }
    // Drops presses of fingers that vanished without an Ended or Canceled phase, so a reused
    // finger id cannot inherit an old press.
    std::erase_if(m_Presses, [&present](const auto& entry) { return !present.contains(entry.first); });
}

void PhysicsClickRaycaster::Click(engine::GameObject* object, int fingerId, glm::vec2 position,
                                  const Press& press) const {
    engine::ui::PointerEventData data;
    data.PointerId = fingerId;
    data.Position = position;
    data.PressPosition = press.Position;
    data.PointerPress = object;
    data.RawPointerPress = object;
    data.EligibleForClick = true;
    data.ClickCount = 1;
    engine::ui::ExecuteEvent<engine::ui::IPointerClickHandler>(
        object, [&data](engine::ui::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
}
