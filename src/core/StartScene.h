#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"

#include <memory>

// The first scene: asks for the privacy policy on the first run, then loads the game scene
// behind a progress bar.
class StartScene : public engine::Component {
public:
    // The progress bar (whose fill follows LoadProgressFill) and the privacy dialogue; either
    // may be absent when the scene has no screens (a headless run).
    engine::GameObject* m_LoadProgress = nullptr;
    engine::GameObject* m_UIPrivacyPanel = nullptr;

    void Start() override;
    void Update() override;
    void OnClickedAcceptBtn();

    // How full the bar is drawn, 0 to 1.
    float LoadProgressFill() const { return m_LoadProgressFill; }
    bool IsLoading() const { return m_Async != nullptr; }

private:
    void BeginLoading();
    void ShowProgress(bool progressVisible);

    std::shared_ptr<engine::SceneLoad> m_Async;
    float m_ProgressValue = 0.0f;
    float m_LoadProgressFill = 0.0f;
};
