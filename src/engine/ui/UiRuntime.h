#pragma once

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

// Everything the canvases need each frame, added to an engine for as long as it lives: input at
// the start of the frame, then pointer events; layout after the late updates; drawing in the
// render phase (which does nothing headless). The program and UI tests each make one.
class UiRuntime {
public:
    explicit UiRuntime(Engine& engine);
    ~UiRuntime();
    UiRuntime(const UiRuntime&) = delete;
    UiRuntime& operator=(const UiRuntime&) = delete;

    EventSystem& Events() { return m_Events; }
    UiRenderer& Renderer() { return m_Renderer; }

private:
    class LayoutSystem : public FrameSystem {
    public:
        void Step(const FrameClock& clock) override;
    };

    Engine& m_Engine;
    InputSystem m_Input;
    EventSystem m_Events;
    LayoutSystem m_Layout;
    UiRenderer m_Renderer;
};

} // namespace engine::ui
