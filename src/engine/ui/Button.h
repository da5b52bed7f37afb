#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A control that raises OnClick when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return m_OnClick; }

    void OnPointerClick(PointerEventData& data) override;
    void Configure(const Json& fields);

private:
    UiEvent<> m_OnClick;
};

} // namespace engine::ui
