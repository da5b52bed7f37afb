#include "core/Scenes.h"

#include "core/StartScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Scenes {

void Register(engine::Engine& engine) {
    engine.RegisterScene(std::string(StartScene),
                         [] { engine::GameObject::Create("StartScene")->AddComponent<::StartScene>(); });
    // The airport itself is built by the construction, passenger and fleet subsystems.
    engine.RegisterScene(std::string(GameScene), [] { engine::GameObject::Create("GameScene"); });
}

} // namespace Scenes
