#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class UIFlyPropList;

// The profit boost: each video (or ad ticket) adds 20 minutes to the boost countdown, at most two
// hours ahead, and climbs one step of a six-step ladder that lives twelve hours from its first
// video; the sixth step pays gems once and turns on the ×1.5 sale income until the cycle resets.
// Its data is the HUD's flying-prop list. Prefab fields: "m_Parent", "m_GetBtn", "m_CloseBtn",
// "m_AdsProfitTimeText", "m_AdsProfitTimeImg", "m_AdsTimesImg" (a list of object paths),
// "m_AdsTimesRewardImg", "m_AdsRewardResetTimeText", "RewardTips", "m_RewardIconPosition" (object
// paths); "m_AdsTicketCount" (1) and "m_AdsTimesRewardGemsCount".
class UIVideoProfitPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr int VideoSeconds = 1200;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedGetBtn();
    void OnClickedCloseBtn();
    // One video's worth: 20 more minutes of boost and one step of the ladder.
    void OnAdsProfitTimeVideo();

private:
    void AttachCountdown();
    void ShowBoostTime(float seconds);
    void StartCycle();
    void ResetCycle();
    void RefreshLadder();

    engine::GameObject* m_Parent = nullptr;
    engine::ui::Text* m_AdsProfitTimeText = nullptr;
    engine::ui::Image* m_AdsProfitTimeImg = nullptr;
    std::vector<engine::ui::Image*> m_AdsTimesImg;
    engine::GameObject* m_AdsTimesRewardImg = nullptr;
    engine::ui::Text* m_AdsRewardResetTimeText = nullptr;
    engine::GameObject* m_RewardTips = nullptr;
    engine::GameObject* m_RewardIconPosition = nullptr;
    const UIFlyPropList* m_FlyPropList = nullptr;
    std::int32_t m_AdsTicketCount = 1;
    std::int32_t m_AdsTimesRewardGemsCount = 50;
    bool m_IsClosing = false;

    struct Paths {
        std::string Parent, GetBtn, CloseBtn, AdsProfitTimeText, AdsProfitTimeImg, AdsTimesRewardImg;
        std::string AdsRewardResetTimeText, RewardTips, RewardIconPosition;
        std::vector<std::string> AdsTimesImg;
    } m_Paths;
};
