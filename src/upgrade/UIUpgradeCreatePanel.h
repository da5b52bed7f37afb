#pragma once

#include "engine/Json.h"
#include "upgrade/UIUpgradePage.h"
#include "upgrade/UpgradeModuleHeading.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// The construction page of a module under construction: the countdown of its construction timer,
// up to four video speed-ups of a fifth of the build time each, and the instant finish for gems,
// whose price falls as the construction goes on.
class UIUpgradeCreatePanel : public UIUpgradePage {
public:
    void Init(const AirportPartData& part) override;
    void OnClickedAdBtn();
    void OnClickedQuickBtn();
    // The reward of a speed-up: a fifth of the build time off the construction.
    void OnVideoCallFunc();
    // The timer's report: seconds left.
    void UpdateBuildTime(float time);

    std::int32_t CurGemsCount() const { return m_CurGemsCount; }
    float Progress() const { return m_Progress; }

    void Awake() override;
    // Child paths "moduleIcon", "describeText", "goldCount", "timeText", "timeProgress",
    // "videoCountText", "adBtn" and "quickBtn".
    void Configure(const engine::Json& fields);

private:
    // The countdown and the speed-ups used, after a speed-up.
    void ShowTimeLeft();
    void UpdateGemsCount();
    void UpdateVideoCount();

    upgrade::ModuleHeading m_Heading;
    std::string m_GoldCountPath, m_TimeTextPath, m_TimeProgressPath, m_VideoCountTextPath, m_AdBtnPath,
        m_QuickBtnPath;
    engine::ui::Text* m_GoldCount = nullptr;
    engine::ui::Text* m_TimeText = nullptr;
    engine::ui::Image* m_TimeProgress = nullptr;
    engine::ui::Text* m_VideoCountText = nullptr;
    AirportPartData m_PartData;
    std::int32_t m_CurGemsCount = 0;
    // The fill of the progress bar: 0 when the construction starts, 1 when it ends.
    float m_Progress = 0.0f;
};
