#pragma once

#include "engine/Component.h"

namespace engine::ui {
class RectTransform;
}

// Fits a panel into the part of the screen that notches and rounded corners leave free.
class UIAdaptScreenSafeArea : public engine::Component {
public:
    void Start() override;

private:
    engine::ui::RectTransform* m_RectTrans = nullptr;
};
