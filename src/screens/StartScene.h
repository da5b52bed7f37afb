#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Json.h"

#include <memory>
#include <string>

namespace engine::ui {
class Image;
}

// The first scene: asks for the privacy policy on the first run, then loads the game scene
// behind a progress bar.
class StartScene : public engine::Component {
public:
    // The progress bar (whose fill follows LoadProgressFill) and the privacy dialogue; either
    // may be absent when the scene has no screens (a headless run).
    engine::GameObject* m_LoadProgress = nullptr;
    engine::GameObject* m_UIPrivacyPanel = nullptr;

    // The start scene's canvas (privacy dialogue and loading bar) and its controller, from their
    // prefabs.
    static StartScene* CreateScreen();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClickedAcceptBtn();

    // Scene paths of the screens: "loadProgress" (the bar), "loadProgressFill" (its fill image),
    // "privacyPanel" (the dialogue) and "acceptBtn" (its accept button).
    void Configure(const engine::Json& fields);

    // How full the bar is drawn, 0 to 1.
    float LoadProgressFill() const { return m_LoadProgressFill; }
    bool IsLoading() const { return m_Async != nullptr; }

private:
    void BeginLoading();
    void ShowProgress(bool progressVisible);

    std::string m_LoadProgressPath, m_LoadProgressFillPath, m_PrivacyPanelPath, m_AcceptBtnPath;
    engine::ui::Image* m_LoadProgressImage = nullptr;
    std::shared_ptr<engine::SceneLoad> m_Async;
    float m_ProgressValue = 0.0f;
    float m_LoadProgressFill = 0.0f;
};
