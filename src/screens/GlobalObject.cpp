/*
 * Sets up the services that outlive scenes, under one root object. OnStartup creates the root
 * first, then hangs each service on a child of it, and loads the data hub once they exist. The
 * audio switches come last, since they need both the audio manager and the loaded save.
 */
#include "screens/GlobalObject.h"

#include "audio/AudioManager.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"

namespace {
engine::GameObject* s_Root = nullptr;
}

engine::GameObject* GlobalObject::Root() {
    return s_Root;
}

void GlobalObject::OnDestroy() {
    // Only the object recorded as the root clears the pointer; after that OnStartup can build a
    // new one.
    if (s_Root == Owner()) {
        s_Root = nullptr;
    }
}

void GlobalObject::OnStartup() {
    if (s_Root != nullptr) {
        return;
    }
    s_Root = engine::GameObject::Create("[GlobalObject]");
    s_Root->AddComponent<GlobalObject>();

    engine::GameObject::Create("[UIManager]", s_Root)->AddComponent<corvel::ui::manager::UIManager>();

    engine::DeviceOptions& options = engine::Application::Options();
    options.MultiTouch = true;
    options.TargetFrameRate = 60;
    options.NeverSleep = true;
    options.FullScreen = true;

    engine::GameObject::Create("[AudioManager]", s_Root)->AddComponent<AudioManager>();

    engine::GameObject::Create("[TimeManager]", s_Root)->AddComponent<TimeManager>();

    engine::GameObject* platform = engine::GameObject::Create("[Platform]", s_Root);
    platform->AddComponent<GameApp>();
    platform->AddComponent<Platform>();
    AdjustAnalytics::SetEventSender([](std::string_view token) { Platform::AdjustEvent(token); });

    GlobalData& data = GlobalData::Instance();
    data.Init();
    // The saved switches also hold for channels made later in the run.
    AudioManager::SetAllMusicMute(!data.LocalSave.GetMusicState());
    AudioManager::SetAllSoundMute(!data.LocalSave.GetSoundState());
    // The services are children of the root, so keeping the root keeps them through scene changes.
    engine::Engine::Get().DontDestroyOnLoad(s_Root);
}
