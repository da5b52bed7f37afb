#pragma once

#include "fleet/UIProfitTips.h"

#include <any>
#include <string>

namespace engine::ui {
class Text;
}

// The hourly income notice: at minute 59 of every game hour it pays what the facility upgrades
// have accumulated as hourly income and shows the amount.
class UIRewardTips : public UIProfitTips {
public:
    static constexpr float ShowDelay = 0.1f;

    void Awake() override;
    void OnDestroy() override;
    void OnRewardGoldProp(const std::any& arg);
    // Child paths "goldText", "titleText", "body".
    void Configure(const engine::Json& fields);

private:
    std::string m_GoldTextPath, m_TitleTextPath;
    engine::ui::Text* m_GoldText = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
};
