#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

namespace engine::ui {

// Clips everything below its object to its rectangle (a scissor on screen, so a rotated mask
// clips to its bounding box). Pointers outside it do not reach what it clips. Mask may hide its
// own object's graphic (ShowMaskGraphic false); RectMask always draws it.
class RectMask : public Component {
public:
    void Awake() override;
};

class Mask : public RectMask {
public:
    bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }
    void Configure(const Json& fields);

private:
    bool m_ShowMaskGraphic = true;
};

} // namespace engine::ui
