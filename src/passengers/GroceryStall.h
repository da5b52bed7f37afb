#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"

#include <any>
#include <cstdint>
#include <string>

class GameEffectController;

// The grocery stall, a special building from the shop: once bought it stands in the airport and
// earns the grocery income of the income effect every 30 s of game time, without passengers. Configured:
// "m_GameEffectController", "m_Target" (where the income number shows).
class GroceryStall : public engine::Component {
public:
    static constexpr std::int32_t BuildingId = 0;
    static constexpr double IncomeSeconds = 30.0;

    void Configure(const engine::Json& fields);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    bool IsOpen() const { return m_IsOpen; }

private:
    void OnShopBuildBuy(const std::any& arg);
    void OpenIfBought();
    engine::Sequence EarnIncome();

    GameEffectController* m_GameEffectController = nullptr;
    engine::GameObject* m_Target = nullptr;
    bool m_IsOpen = false;
    std::string m_EffectPath;
    std::string m_TargetPath;
};
