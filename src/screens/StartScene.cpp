/*
 * Runs the opening scene: it builds the canvas and its controller, waits for the saved privacy
 * consent or a tap on the accept button, and loads the game scene in the background. Both routes
 * meet in BeginLoading, which keeps the load in m_Async; Update does nothing until that is set.
 * From then on Update eases the drawn bar towards the load's progress and releases the new scene
 * once the bar is nearly full. Configure must have filled in the paths before Awake looks them up.
 */
#include "screens/StartScene.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "screens/Scenes.h"
#include "screens/hud/HudComponents.h"

#include <algorithm>
#include <cmath>

StartScene* StartScene::CreateScreen() {
    // Must come before the prefabs are instantiated, since they refer to their components by
    // registered class name.
    RegisterHudComponents();
    if (engine::Prefab::Instantiate("UIPrefabs/Start/StartCanvas") == nullptr) {
        engine::LogError("the start scene's screens are missing: the game loads without them");
    }
    // Built after the canvas, because Awake searches the scene for the canvas's objects by path.
    engine::GameObject* object = engine::Prefab::Instantiate("UIPrefabs/Start/StartScene");
    if (auto* scene = object != nullptr ? object->GetComponent<StartScene>() : nullptr) {
        return scene;
    }
    // Without a usable prefab a bare controller takes its place. Its paths stay empty, so Awake
    // finds no screens and the null checks further on skip the drawing.
    return engine::GameObject::Create("StartScene")->AddComponent<StartScene>();
}

void StartScene::Awake() {
    auto find = [](const std::string& path) {
        return path.empty() ? nullptr : engine::GameObject::Find(path);
    };
    m_LoadProgress = find(m_LoadProgressPath);
    m_UIPrivacyPanel = find(m_PrivacyPanelPath);
    if (engine::GameObject* fill = find(m_LoadProgressFillPath)) {
        m_LoadProgressImage = fill->GetComponent<engine::ui::Image>();
    }
    engine::GameObject* accept = find(m_AcceptBtnPath);
    if (auto* button = accept != nullptr ? accept->GetComponent<engine::ui::Button>() : nullptr) {
        button->OnClick().AddListener(
            [this] {
                AudioManager::PlaySound("click_button");
                OnClickedAcceptBtn();
            },
            Life());
    }
}

void StartScene::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "loadProgress", m_LoadProgressPath);
    engine::ui::fields::Read(json, "loadProgressFill", m_LoadProgressFillPath);
    engine::ui::fields::Read(json, "privacyPanel", m_PrivacyPanelPath);
    engine::ui::fields::Read(json, "acceptBtn", m_AcceptBtnPath);
}

void StartScene::Start() {
    engine::LogInfo(DataFilePath::SavePathBase());
    GlobalData& data = GlobalData::Instance();
    if (data.LocalSave.GetMusicState()) {
        AudioManager::PlayMusic("music_bgm", true);
    }
    if (data.LocalSave.GetPrivacyState()) {
        data.GameLoadSate = true;
        BeginLoading();
        ShowProgress(true);
    } else {
        // Nothing loads until the player accepts.
        ShowProgress(false);
    }
}

void StartScene::OnClickedAcceptBtn() {
    GlobalData& data = GlobalData::Instance();
    data.GameLoadSate = true;
    BeginLoading();
    ShowProgress(true);
    data.LocalSave.SetPrivacyState(true);
    data.LocalSave.Save();
    Platform::SetPrivacy(true);
}

void StartScene::BeginLoading() {
    if (m_Async) {
        // A load is already under way, so a second tap on the button cannot start another. If
        // LoadSceneAsync returned null, m_Async is still empty and a later call tries again.
        return;
    }
    m_Async = engine::Engine::Get().LoadSceneAsync(std::string(Scenes::GameScene));
    if (m_Async) {
        // Holds the loaded scene back until Update lets it in, so the bar has time to catch up.
        m_Async->AllowSceneActivation = false;
    }
}

void StartScene::ShowProgress(bool progressVisible) {
    if (m_LoadProgress != nullptr) {
        m_LoadProgress->SetActive(progressVisible);
    }
    if (m_UIPrivacyPanel != nullptr) {
        m_UIPrivacyPanel->SetActive(!progressVisible);
    }
}

void StartScene::Update() {
    if (!m_Async) {
        return;
    }
    // A load at 0.9 or more counts as complete, so the bar aims for 1; below that it aims for the
    // reported progress.
    float target = m_Async->Progress >= 0.9f ? 1.0f : m_Async->Progress;
    m_ProgressValue = target;
    if (m_LoadProgressFill != target) {
        // Closes a share of the gap equal to the frame time: from 0 towards 1, a frame of 0.02 s
        // gives 0.02 and the next 0.0396. Clamping the share to 1 keeps a long frame from
        // overshooting the target.
        m_LoadProgressFill +=
            (target - m_LoadProgressFill) * std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
        if (std::abs(target - m_LoadProgressFill) < 0.01f) {
            m_LoadProgressFill = target;
        }
    }
    if (m_LoadProgressImage != nullptr) {
        m_LoadProgressImage->SetFillAmount(m_LoadProgressFill);
    }
    // Tests the drawn fill, not the load itself. With a steady target of 1 the easing takes
    // roughly 2.3 seconds to get here, even when the load finishes at once.
    if (m_LoadProgressFill >= 0.9f) {
        m_Async->AllowSceneActivation = true;
    }
}
