/*
 * Shows how much of one prop the player has and redraws it when that prop changes. The derived
 * kinds pass their label field and unit to the constructor, and ConfigureStatus uses them to find
 * the label path. The amount is read from the saved record on each refresh, so no copy is kept
 * here.
 */
#include "shop/UIShopPropStatus.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"
#include "shop/ShopEventArg.h"
#include "shop/ShopText.h"

void UIShopPropStatus::ConfigureStatus(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_GamePropID", m_GamePropID);
    // The field name is a view, not a copy, so its text must outlive this object; both kinds pass
    // string literals.
    engine::ui::fields::Read(fields, m_LabelField, m_LabelPath);
}

void UIShopPropStatus::Awake() {
    m_Label = engine::ObjectAt(*Owner(), m_LabelPath, "shop status label");
}

void UIShopPropStatus::OnEnable() {
    if (!m_Subscribed) {
        m_Subscribed = true;
        EventManager::Add(GameDefine::UpdateGamePropCountEvent, this,
                          &UIShopPropStatus::OnUpdateGamePropCount);
    }
}

void UIShopPropStatus::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this,
                         &UIShopPropStatus::OnUpdateGamePropCount);
}

void UIShopPropStatus::Start() {
    Refresh();
}

void UIShopPropStatus::Refresh() {
    // The fraction is cut off, not rounded: 15.7 with the unit "%" is shown as "15%".
    const Decimal amount =
        GlobalData::Instance().RecordSave.GetGamePropCount(static_cast<GameDefine::GameProp>(m_GamePropID));
    shoptext::Show(m_Label, amount.Truncate().ToString() + std::string(m_Unit));
}

void UIShopPropStatus::OnUpdateGamePropCount(const std::any& arg) {
    // The event is sent for other props too, and those need no redraw.
    if (ShopEventNumber<GameDefine::GameProp>(arg) == m_GamePropID) {
        Refresh();
    }
}
