#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Decimal.h"
#include "engine/Json.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

class AddGoldNumber;

// Passenger income: the one place where the gold of the paying services enters the save. Each
// payment adds its amount to the player's gold, tells the HUD, and shows a rising "+amount" number
// where it was earned. The numbers are pooled, so steady income creates no objects.
class GameEffectController : public engine::Component {
public:
    static constexpr float NumberRiseSeconds = 1.0f;
    // The height a number rises to, in world units.
    static constexpr float NumberTopY = 5.0f;
    // The sale income of the shops while the ads reward is on.
    static constexpr float AdsRewardRatio = 1.5f;
    static constexpr std::string_view AddMoneyEffect = "Effect/AddMoney";

    // One passenger's pay at a paying service: the module's deal income, half as much again while
    // the ads reward is on, in whole gold (7 with the reward pays 10).
    static engine::Decimal ServiceIncome(float dealGold, bool adsReward);
    // One pay of the grocery stall: 5 × airport grade × (1, or 1.5 with the ads reward, plus 1% per
    // point of AddProfitProp), in whole gold (grade 12 and 20 points pay 72).
    static engine::Decimal GroceryIncome(const engine::Decimal& airportGrade, bool adsReward,
                                         const engine::Decimal& addProfit);

    // Prefab field "m_GoldNumber": asset path of the gold-number template (an object with AddGoldNumber).
    void Configure(const engine::Json& fields);

    // Shows "+count" rising from `pos`, adds `count` gold to the save and sends "UpdateGamePropCount".
    void Show(const glm::vec3& pos, const engine::Decimal& count);

    // A passenger served at a counter of `module` (restaurant, supermarket, VIP lounge) pays at `pos`,
    // with the coin burst; nothing is paid or shown during the start-up fast-forward.
    void ShowServiceIncome(const glm::vec3& pos, GameDefine::AirportModule module);
    // The grocery stall pays at `pos`; nothing during the start-up fast-forward.
    void ShowGroceryIncome(const glm::vec3& pos);

    const std::vector<AddGoldNumber*>& GoldNumberList() const { return m_GoldNumberList; }

private:
    AddGoldNumber* TakeGoldNumber();

    std::string m_GoldNumber = "Effect/GoldNumber";
    std::vector<AddGoldNumber*> m_GoldNumberList;
    bool m_ReportedMissing = false;
};
