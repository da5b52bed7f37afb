#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

namespace engine {
class FollowCamera;
}
namespace engine::ui {
class InputField;
class Text;
class Toggle;
} // namespace engine::ui

// The developer's tools: add gold, gems or ad tickets, read and set the camera, hide the HUD's
// groups, and restart from a cleared save, a fully upgraded airport or a skipped tutorial.
// Prefab fields (object paths unless said): the input fields "m_Crash" (gold), "m_Gems",
// "m_AdsTicket", "m_CameraTargetX", "m_CameraTargetY", "m_CameraSize"; the texts "m_Point",
// "m_Size"; the toggles "m_LeftUpToggle", "m_RightUpToggle", "m_UpToggle", "m_DownToggle";
// "buttons" (name -> path of "AddGold", "AddGems", "AddAdsTicket", "CameraApply", "CameraReset",
// "ClearData", "MaxUpgrade", "CloseGuide", "Close"); "camera" and "hudGroups" (the scene paths of
// the camera and of the four HUD groups, in the toggles' order).
class UIDebugPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float CameraResetSize = 40.0f;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickedAddGoldBtn();
    void OnClickedAddGemsBtn();
    void OnClickedAddAdsTicketBtn();
    void OnClickedCameraApplyBtn();
    void OnClickedCameraResetBtn();
    void OnClickedClearDataBtn();
    void OnClickedMaxUpgradeBtn();
    void OnClickedCloseGuideBtn();
    void OnClickedCloseBtn();

private:
    static constexpr int HudGroupCount = 4;
    void ShowHudGroup(int group, bool hidden);

    engine::ui::InputField* m_Crash = nullptr;
    engine::ui::InputField* m_Gems = nullptr;
    engine::ui::InputField* m_AdsTicket = nullptr;
    engine::ui::InputField* m_CameraTargetX = nullptr;
    engine::ui::InputField* m_CameraTargetY = nullptr;
    engine::ui::InputField* m_CameraSize = nullptr;
    engine::ui::Text* m_Point = nullptr;
    engine::ui::Text* m_Size = nullptr;
    engine::ui::Toggle* m_Toggles[HudGroupCount] = {};
    engine::GameObject* m_HudGroups[HudGroupCount] = {};
    engine::FollowCamera* m_Camera = nullptr;

    engine::Json m_Fields;
};
