#pragma once

#include "data/FundConfigData.h"
#include "data/RecordSaveData.h"
#include "engine/Json.h"
#include "engine/ui/Color.h"
#include "ui/UIBaseListViewItem.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// One rung of the fund ladder: the grade it pays at, its reward and the claim button, which is
// live only on a reached rung not yet claimed; a claimed rung is greyed. Prefab fields (object
// paths unless said): "m_BarImg", "m_LevelText", "m_RewardIcon", "m_RewardCount", "m_ClaimBtn",
// "m_NotCompleted", "m_PropColorList" (two colours of the reward text: [0] claimable or locked,
// [1] claimed).
class UIFundItem : public corvel::ui::UIBaseListViewItem {
public:
    // The row and its reward icon, where the flying reward starts.
    using ClaimCallback = std::function<void(UIFundItem& row, const engine::GameObject& rewardIcon)>;

    void Configure(const engine::Json& fields);
    void Awake() override;

    void Init(const FundConfigData::FundData& config, const RecordSaveData::FundData& data,
              ClaimCallback call);
    void OnClickedClaimBtn();

    std::int32_t FundId() const { return m_ConfigData.Index; }

private:
    void Fill();

    engine::ui::Image* m_BarImg = nullptr;
    engine::ui::Text* m_LevelText = nullptr;
    engine::ui::Image* m_RewardIcon = nullptr;
    engine::ui::Text* m_RewardCount = nullptr;
    engine::ui::Button* m_ClaimBtn = nullptr;
    engine::GameObject* m_NotCompleted = nullptr;
    engine::ui::Color m_PropColorList[2] = {{0.2f, 0.25f, 0.35f, 1.0f}, {0.55f, 0.58f, 0.64f, 1.0f}};
    ClaimCallback m_OnClickedClaim;
    FundConfigData::FundData m_ConfigData;
    RecordSaveData::FundData m_SaveData;

    struct Paths {
        std::string BarImg, LevelText, RewardIcon, RewardCount, ClaimBtn, NotCompleted;
    } m_Paths;
};
