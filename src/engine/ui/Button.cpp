/*
 * Passes a pointer click on to the m_OnClick listeners while the button is live and interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& /*data*/) {
    if (IsLive() && IsInteractable()) {
        m_OnClick.Invoke();
    }
}

void Button::Configure(const Json& fields) {
    ConfigureSelectable(fields);
}

} // namespace engine::ui
