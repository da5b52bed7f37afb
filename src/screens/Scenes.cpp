#include "screens/Scenes.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "screens/GameScene.h"
#include "screens/StartScene.h"

namespace Scenes {

void Register(engine::Engine& engine, Airport airport) {
    engine.RegisterScene(std::string(StartScene), [] { ::StartScene::CreateScreen(); });
    // The airport (modules, passengers, vehicles, camera) with the main screen's HUD on top.
    engine.RegisterScene(std::string(GameScene), [airport] {
        if (airport == Airport::Included) {
            engine::Prefab::Instantiate("Scenes/GameScene");
        }
        ::GameScene::CreateScreen();
    });
}

} // namespace Scenes
