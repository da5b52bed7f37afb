/*
 * Pays a flight's income when a gold event for the configured line arrives, then writes the gold,
 * head count and plane name into its texts and shows the notice through the base class. Awake and
 * OnDestroy bracket the event subscription. Configure supplies the paths that Awake resolves, so
 * it has to run first.
 */
#include "fleet/UIPlaneFlyGoldTips.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "fleet/FleetText.h"
#include "fleet/FlightIncome.h"

void UIPlaneFlyGoldTips::Awake() {
    UIProfitTips::Awake();
    m_GoldText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_GoldTextPath, "flight notice");
    m_CountText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_CountTextPath, "flight notice");
    m_TitleText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TitleTextPath, "flight notice");
    EventManager::Add(GameDefine::PlaneGoldPropEvent, this, &UIPlaneFlyGoldTips::OnPlaneGoldProp);
}

void UIPlaneFlyGoldTips::OnDestroy() {
    EventManager::Remove(GameDefine::PlaneGoldPropEvent, this, &UIPlaneFlyGoldTips::OnPlaneGoldProp);
    UIProfitTips::OnDestroy();
}

void UIPlaneFlyGoldTips::OnPlaneGoldProp(const std::any& arg) {
    const auto* flight = std::any_cast<PlaneData>(&arg);
    if (flight == nullptr || flight->Line != m_Planeline) {
        return;
    }
    const std::optional<FlightIncome> income = FlightIncome::Pay(flight->Id);
    if (!income) {
        return;
    }
    // The income is already paid here, so a missing text costs its figure but not the payment.
    if (m_GoldText != nullptr) {
        m_GoldText->SetText("+" + ZstringHelper::FormatMoney(income->Gold));
    }
    if (m_CountText != nullptr) {
        m_CountText->SetText(std::to_string(income->People));
    }
    if (m_TitleText != nullptr) {
        const std::string plane =
            GlobalData::GetLanguage(GlobalData::Instance().PlaneConfig.GetPlaneName(flight->Id));
        m_TitleText->SetText(fleet::FormatText(GlobalData::GetLanguage("Plane_Fly_Gold_Describe"), {plane}));
    }
    ShowTips(ShowDelay);
}

void UIPlaneFlyGoldTips::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "planeline", m_Planeline);
    fields::Read(json, "goldText", m_GoldTextPath);
    fields::Read(json, "countText", m_CountTextPath);
    fields::Read(json, "titleText", m_TitleTextPath);
    ConfigureTips(json);
}
