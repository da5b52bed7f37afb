/*
 * Shows what an unbuilt module needs and costs, and orders its construction. Init reads the
 * requirement, power, gold and build time from the upgrade config and fills the texts once; the
 * page subscribes to no timer or event, so the figures stay as they were when it was filled. The
 * build button goes through IsBuild, which checks and explains a refusal, and applies the action
 * only after a pass.
 */
#include "upgrade/UIUpgradeNoCreatePanel.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "upgrade/UpgradeRules.h"

namespace {

constexpr std::string_view Context = "build page";
using GameDefine::GameProp;

} // namespace

void UIUpgradeNoCreatePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Heading.Find(root, Context);
    m_DemandModuleNameText = engine::ComponentAt<engine::ui::Text>(root, m_DemandModuleNameTextPath, Context);
    m_DemandModuleLevelText =
        engine::ComponentAt<engine::ui::Text>(root, m_DemandModuleLevelTextPath, Context);
    m_PowerSubText = engine::ComponentAt<engine::ui::Text>(root, m_PowerSubTextPath, Context);
    m_GoldCount = engine::ComponentAt<engine::ui::Text>(root, m_GoldCountPath, Context);
    m_TimeText = engine::ComponentAt<engine::ui::Text>(root, m_TimeTextPath, Context);
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_BuildBtnPath, Context)) {
        button->OnClick().AddListener([this] { OnClickedBuildBtn(); }, Life());
    }
}

void UIUpgradeNoCreatePanel::Init(const AirportPartData& part) {
    m_PartData = part;
    GlobalData& data = GlobalData::Instance();
    const std::int32_t module = ToInt(part.Module);
    // The requirement and both costs are looked up by this level, so an unbuilt part at level 0
    // gets the figures for leaving level 0.
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(part);
    m_Heading.Show(part.Module);
    if (const auto* demand = data.UpgradeConfig.GetLevelUpDemand(module, part.Id, part.Index, level)) {
        if (m_DemandModuleNameText != nullptr) {
            m_DemandModuleNameText->SetText(
                GlobalData::GetLanguage("UpgradeName_" + std::to_string(demand->Module)));
        }
        if (m_DemandModuleLevelText != nullptr) {
            m_DemandModuleLevelText->SetText(std::to_string(demand->TargetLevel));
        }
    }
    const auto& config = data.UpgradeConfig;
    // Either the config entry or the label may be absent; in both cases the label is left as it
    // is. The gold below follows the same rule.
    if (const IdCount* power =
            config.GetLevelUpConsume(module, part.Id, part.Index, level, ToInt(GameProp::PowerAddProp));
        power != nullptr && m_PowerSubText != nullptr) {
        m_PowerSubText->SetText(std::to_string(power->Count));
    }
    if (const IdCount* gold =
            config.GetLevelUpConsume(module, part.Id, part.Index, level, ToInt(GameProp::GoldProp));
        gold != nullptr && m_GoldCount != nullptr) {
        m_GoldCount->SetText(ZstringHelper::FormatMoney(gold->Count));
    }
    if (m_TimeText != nullptr) {
        // The build time goes by the level of the module's main part, unlike the costs above,
        // which go by the level of the part passed in.
        const std::int32_t seconds = config.GetBuildTime(module, upgrade::MainPartLevel(part.Module));
        m_TimeText->SetText(GlobalData::GetGameTimeFormat(std::chrono::seconds(seconds)));
    }
}

// A query with a side effect: on a refusal it brings up a message, so it belongs behind a tap and
// not in a redraw.
bool UIUpgradeNoCreatePanel::IsBuild() {
    const ActionCheck check = BuildPartAction{m_PartData}.Check();
    upgrade::ShowRefusal(check, m_PartData);
    return check.Ok();
}

void UIUpgradeNoCreatePanel::OnClickedBuildBtn() {
    AudioManager::PlaySound("click_button");
    if (!IsBuild()) {
        return;
    }
    // Played before Apply, because this page may already be replaced when Apply returns; touch no
    // member after that call.
    AudioManager::PlaySound("upgrade_item");
    // Ordering the construction switches the panel to the construction page, which replaces this one.
    BuildPartAction{m_PartData}.Apply();
}

void UIUpgradeNoCreatePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    // The heading takes its own child paths from the same JSON object, which is why they are not
    // read below.
    m_Heading.Configure(json);
    fields::Read(json, "demandModuleNameText", m_DemandModuleNameTextPath);
    fields::Read(json, "demandModuleLevelText", m_DemandModuleLevelTextPath);
    fields::Read(json, "powerSubText", m_PowerSubTextPath);
    fields::Read(json, "goldCount", m_GoldCountPath);
    fields::Read(json, "timeText", m_TimeTextPath);
    fields::Read(json, "buildBtn", m_BuildBtnPath);
}
