/*
 * Waking a mask adds a RectTransform when its object lacks one, giving clipping its rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask::Awake() {
    RectOf(*Owner());
}

void Mask::Configure(const Json& json) {
    fields::Read(json, "showMaskGraphic", m_ShowMaskGraphic);
}

} // namespace engine::ui
