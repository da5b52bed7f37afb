/*
 * Hooks the canvas UI into an engine's frame loop for as long as one object lives. The constructor
 * registers four member systems by address and the destructor removes them, so the engine must
 * outlive this object.
 */
#include "engine/ui/UiRuntime.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiComponents.h"

namespace engine::ui {

void UiRuntime::LayoutSystem::Step(const FrameClock& /*clock*/) {
    LayoutRebuilder::RebuildCanvases();
}

UiRuntime::UiRuntime(Engine& engine) : m_Engine(engine) {
    RegisterUiComponents();
    Input::Reset();
    m_Engine.AddSystem(FrameSystem::Phase::Input, &m_Input);
    m_Engine.AddSystem(FrameSystem::Phase::Input, &m_Events);
    m_Engine.AddSystem(FrameSystem::Phase::AfterLateUpdate, &m_Layout);
    m_Engine.AddSystem(FrameSystem::Phase::Render, &m_Renderer);
}

UiRuntime::~UiRuntime() {
    // The engine was given plain pointers to these members, which are destroyed right after this
    // body.
    m_Engine.RemoveSystem(&m_Input);
    m_Engine.RemoveSystem(&m_Events);
    m_Engine.RemoveSystem(&m_Layout);
    m_Engine.RemoveSystem(&m_Renderer);
}

} // namespace engine::ui
