#include "core/Scenes.h"

#include "core/GameScene.h"
#include "core/StartScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace Scenes {

void Register(engine::Engine& engine) {
    engine.RegisterScene(std::string(StartScene), [] { ::StartScene::CreateScreen(); });
    // The airport itself is built by the construction, passenger and fleet subsystems; the main
    // screen (its HUD canvas and controller) goes on top of it.
    engine.RegisterScene(std::string(GameScene), [] { ::GameScene::CreateScreen(); });
}

} // namespace Scenes
