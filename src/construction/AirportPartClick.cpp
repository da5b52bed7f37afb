/*
 * Turns a tap on a collider into an event carrying its module, id and index.
 */
#include "construction/AirportPartClick.h"

#include "core/EventManager.h"
#include "engine/Input.h"

#include <any>

void AirportPartClick::SetClickData(GameDefine::AirportModule module, std::int32_t id, std::int32_t index) {
    if (m_IsSet) {
        return;
    }
    m_AirportData = {module, id, index};
    m_IsSet = true;
}

void AirportPartClick::OnPointerClick(engine::ui::PointerEventData& data) {
    // Touch 0 is the first finger; a click from another pointer has a different id.
    if (engine::Input::TouchCount() == 0 || engine::Input::GetTouch(0).FingerId != data.PointerId) {
        return;
    }
    EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(AirportPartData(m_AirportData)));
}

AirportPartClick& AirportPartClick::On(engine::GameObject& object) {
    // Reusing the component avoids two on one object, which would send each tap twice.
    if (auto* click = object.GetComponent<AirportPartClick>()) {
        return *click;
    }
    return *object.AddComponent<AirportPartClick>();
}
