#pragma once

#include "core/FacilityPart.h"
#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>

// Makes a collider of a facility model tappable: a tap sends "ClickRoomPart" with the part it
// belongs to. Added by code to every clickable collider of module and part models.
class AirportPartClick : public engine::Component,
                         public engine::ui::IPointerClickHandler,
                         public FacilityPart {
public:
    // The first call sets the part; later calls are ignored.
    void SetClickData(GameDefine::AirportModule module, std::int32_t id, std::int32_t index);
    const AirportPartData& GetAirportData() const { return m_AirportData; }
    std::int32_t GetPartIndex() const override { return m_AirportData.Index; }

    // Only the first finger selects: the second finger of a pinch, or a click with no finger
    // down at all, does nothing.
    void OnPointerClick(engine::ui::PointerEventData& data) override;

    // The click component of an object, added when it has none.
    static AirportPartClick& On(engine::GameObject& object);

private:
    AirportPartData m_AirportData;
    bool m_IsSet = false;
};
