#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SystemLanguage.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"

namespace engine {

// The live lists (canvases, cameras, renderers, colliders...) need nothing here: their members
// leave them as the engine destroys every object.
void Engine::ResetProcessState() {
    Input::Reset();
    ui::Screen::Reset();
    Resources::Reset();
    ComponentRegistry::Clear();
    ui::FontLibrary::Reset();
    SetClock(nullptr);
    SetSystemLanguageOverride(std::nullopt);
    Application::Options() = DeviceOptions{};
    Application::ClearQuit();
}

} // namespace engine
