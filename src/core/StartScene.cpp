/*
 * Runs the opening screen up to the handover to the game scene. Start begins the load at once if
 * the privacy state is already set, otherwise the accept button does; both go through
 * BeginLoading, and Update then moves the bar and releases the held scene.
 */
#include "core/StartScene.h"

#include "audio/AudioManager.h"
#include "core/DataFilePath.h"
#include "core/GlobalData.h"
#include "core/Scenes.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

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
}

void StartScene::BeginLoading() {
    if (m_Async) {
        return;
    }
    m_Async = engine::Engine::Get().LoadSceneAsync(std::string(Scenes::GameScene));
    if (m_Async) {
        // Holds the loaded scene back until Update lets it in, so it cannot replace this screen
        // while the bar is still filling.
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
    float target = m_Async->Progress >= 0.9f ? 1.0f : m_Async->Progress;
    m_ProgressValue = target;
    if (m_LoadProgressFill != target) {
        // Closes a share of the gap equal to the frame time: from 0.5 towards 1.0, a 0.1 s frame
        // gives 0.55. The clamp stops a frame longer than one second from overshooting.
        m_LoadProgressFill +=
            (target - m_LoadProgressFill) * std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
        if (std::abs(target - m_LoadProgressFill) < 0.01f) {
            m_LoadProgressFill = target;
        }
    }
    // The fill gets this far only after Progress has reached 0.9, because the target stays below
    // that until then.
    if (m_LoadProgressFill >= 0.9f) {
        m_Async->AllowSceneActivation = true;
    }
}
