/*
 * Works out what a service or the grocery stall earns and pays it into the save. Both income
 * methods compute an amount and pass it to Show, which raises a pooled number, adds the gold and
 * sends the update event; they then add the same amount to the ArrivalStats totals. A number's
 * active flag doubles as its busy flag: Show switches it on, the end of the tween switches it off,
 * and TakeGoldNumber reuses whichever is off.
 */
#include "passengers/GameEffectController.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "passengers/AddGoldNumber.h"
#include "passengers/ArrivalStats.h"

#include <cmath>

using engine::Decimal;
using GameDefine::GameProp;

// The fraction is cut off, not rounded: a deal of 5 with the reward is 7.5 and pays 7.
Decimal GameEffectController::ServiceIncome(float dealGold, bool adsReward) {
    return Decimal(static_cast<std::int64_t>(std::trunc(dealGold * (adsReward ? AdsRewardRatio : 1.0f))));
}

Decimal GameEffectController::GroceryIncome(const Decimal& airportGrade, bool adsReward,
                                            const Decimal& addProfit) {
    // The profit points add to the reward ratio instead of multiplying it: grade 12 with the
    // reward and 20 points gives 5 × 12 × (1.5 + 0.2) = 102.
    const Decimal ratio = (adsReward ? Decimal::FromDouble(AdsRewardRatio) : Decimal::One) +
                          addProfit * Decimal::FromDouble(0.01);
    return (Decimal(GameDefine::GroceryStallGold) * airportGrade * ratio).Truncate();
}

void GameEffectController::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_GoldNumber", m_GoldNumber);
}

void GameEffectController::Show(const glm::vec3& pos, const Decimal& count) {
    if (AddGoldNumber* number = TakeGoldNumber()) {
        engine::GameObject* object = number->Owner();
        number->SetCount(count);
        object->SetPosition(pos);
        object->SetActive(true);
        // Only the height changes. The object goes inactive at the end, which frees the number for
        // the next payment.
        engine::Tween::Move(object, glm::vec3(pos.x, NumberTopY, pos.z), NumberRiseSeconds)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([object] { object->SetActive(false); });
    }
    // The save changes before the event goes out, so a listener that reads the gold there finds
    // the new total. Both steps stay outside the block above because payment must not depend on
    // the number.
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::GoldProp, count);
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, GameProp::GoldProp);
}

AddGoldNumber* GameEffectController::TakeGoldNumber() {
    for (AddGoldNumber* number : m_GoldNumberList) {
        if (!number->Owner()->ActiveSelf()) {
            return number;
        }
    }
    engine::GameObject* copy = engine::Prefab::Instantiate(m_GoldNumber, Owner());
    auto* number = copy != nullptr ? copy->GetComponent<AddGoldNumber>() : nullptr;
    if (number == nullptr) {
        // The gold is still paid; only the number is missing.
        if (!m_ReportedMissing) {
            m_ReportedMissing = true;
            engine::LogWarning(engine::Concat("GameEffectController: gold number ", m_GoldNumber,
                                              copy == nullptr ? " is missing" : " has no AddGoldNumber",
                                              "; income is paid without it"));
        }
        // A copy without AddGoldNumber can't be pooled, so it is removed. The next payment tries
        // the prefab again, but the warning comes once.
        engine::GameObject::Destroy(copy);
        return nullptr;
    }
    m_GoldNumberList.push_back(number);
    return number;
}

void GameEffectController::ShowServiceIncome(const glm::vec3& pos, GameDefine::AirportModule module) {
    GlobalData& data = GlobalData::Instance();
    if (data.GameAddSpeedState) {
        return;
    }
    const float dealGold = GlobalData::GetModuleAttr({module, 0, 0}, ToInt(GameProp::DealGoldProp));
    const Decimal amount = ServiceIncome(dealGold, data.RecordSave.GetAdsRewardState());
    Show(pos, amount);
    ArrivalStats::Get().ShopIncome += amount;
    // The gold is already paid here, so a missing burst prefab costs only the effect.
    if (engine::GameObject* burst = engine::Prefab::Instantiate(AddMoneyEffect, Owner())) {
        burst->SetPosition(pos);
    }
}

void GameEffectController::ShowGroceryIncome(const glm::vec3& pos) {
    GlobalData& data = GlobalData::Instance();
    if (data.GameAddSpeedState) {
        return;
    }
    RecordSaveData& save = data.RecordSave;
    // Grade, reward and profit points are read at each payment, so an upgrade counts from the next
    // one.
    const Decimal amount =
        GroceryIncome(save.GetGamePropCount(GameProp::AirportGrade), save.GetAdsRewardState(),
                      save.GetGamePropCount(GameProp::AddProfitProp));
    Show(pos, amount);
    ArrivalStats::Get().GroceryIncome += amount;
}
