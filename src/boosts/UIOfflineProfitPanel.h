#pragma once

#include "engine/Decimal.h"
#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

// The gold the airport earned while the game was away, offered on return: take it, raise it by half
// (ad tickets or a video), double it (gems), or take it and go hire an offline manager in the shop.
// Its data is the absence, already capped by the offline hours the player owns. Prefab fields: the
// texts "m_OfflineTimeText", "m_OfflineProfitText", "m_MaxOfflineTimeText"; "m_NoTouch" (input
// blocker while paying), "m_FlyStartPos"; the buttons "m_OneDotFiveBtn", "m_DoubleBtn", "m_OkBtn",
// "m_HireBtn" (object paths); "m_AdsTicket" and "m_GemsCount" (prices of the two raises).
class UIOfflineProfitPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr int IncomeHours = 5;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedOneDotFiveBtn();
    void OnClickedDoubleBtn();
    void OnClickedOkBtn();
    void OnClickedHireBtn();

    std::int32_t GoldProfit() const { return m_GoldProfit; }
    // The gold an hour away earns: the income figure times five.
    static engine::Decimal GetOfflineProfit();
    // The offer for an absence: whole hours are not required, the rate's fraction is dropped.
    static std::int32_t OfferFor(std::chrono::seconds away, const engine::Decimal& capHours);

private:
    void ShowProfit();
    void CountUp(float factor);
    void PayOut();
    void Close();
    void Block();

    engine::ui::Text* m_OfflineTimeText = nullptr;
    engine::ui::Text* m_OfflineProfitText = nullptr;
    engine::ui::Text* m_MaxOfflineTimeText = nullptr;
    engine::GameObject* m_NoTouch = nullptr;
    engine::GameObject* m_FlyStartPos = nullptr;
    std::int32_t m_AdsTicket = 1;
    std::int32_t m_GemsCount = 10;
    std::int32_t m_GoldProfit = 0;
    bool m_IsPaying = false;

    struct Paths {
        std::string OfflineTimeText, OfflineProfitText, MaxOfflineTimeText, NoTouch, FlyStartPos;
        std::string OneDotFiveBtn, DoubleBtn, OkBtn, HireBtn;
    } m_Paths;
};
