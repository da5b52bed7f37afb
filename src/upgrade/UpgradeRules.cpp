/*
 * Answers the questions the upgrade pages share: what a part still demands, how a refused action
 * is explained, and how figures are written. The functions keep no state of their own and read
 * levels from the save and demands from the upgrade table through GlobalData. Refusals lead to a
 * dialog, and some also send an event.
 */
#include "upgrade/UpgradeRules.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/ZstringHelper.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UITipsPanel.h"

#include <charconv>
#include <cmath>
#include <memory>

namespace upgrade {

namespace {

using GameDefine::GameProp;

GlobalData& Hub() {
    return GlobalData::Instance();
}

} // namespace

void ShowShortageTips(std::int32_t propId) {
    // Stays empty for any other prop, so the dialog then gets no action to run.
    std::function<void()> go;
    // Power is made by the power plant: the dialog's Go takes the player there.
    if (propId == ToInt(GameProp::PowerAddProp)) {
        go = [] {
            // The target is set before the event is sent, because the event itself carries no
            // module.
            Hub().DemandGo = GameDefine::AirportModule::PowerModule;
            EventManager::Send(GameDefine::UpgradeGoToDemandEvent);
        };
    }
    UITipsPanel::ShowTips(propId, GlobalData::GetLanguage("Tips_Not_" + std::to_string(propId)),
                          std::move(go));
}

void ShowRefusal(const ActionCheck& check, const AirportPartData& part) {
    if (check.Refusal == ActionRefusal::NotEnoughProp) {
        ShowShortageTips(ToInt(check.MissingProp));
    } else if (check.Refusal == ActionRefusal::Locked) {
        if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
            manager->ShowPanel(std::make_shared<UIUpgradeTipsAttr>(part));
        }
        // Sent after the request for the tips panel, and also when there is no UI manager to show
        // it.
        EventManager::Send(GameDefine::CloseUpgradeTips);
    }
}

std::optional<Demand> DemandOf(const AirportPartData& part) {
    // Demands are stored per level, so the one returned belongs to the part's current level and
    // can differ after an upgrade. No entry means nothing is demanded.
    const std::int32_t level = Hub().RecordSave.GetUpgradeLevel(part);
    const auto* demand = Hub().UpgradeConfig.GetLevelUpDemand(ToInt(part.Module), part.Id, part.Index, level);
    if (demand == nullptr) {
        return std::nullopt;
    }
    return Demand{static_cast<GameDefine::AirportModule>(demand->Module), demand->TargetLevel};
}

std::optional<Demand> UnmetDemand(const AirportPartData& part) {
    std::optional<Demand> demand = DemandOf(part);
    // Reaching the target is enough: for a target of 5, a main part at level 4 returns the demand
    // and one at level 5 returns nothing.
    if (demand && MainPartLevel(demand->Module) < demand->TargetLevel) {
        return demand;
    }
    return std::nullopt;
}

std::string DemandText(const Demand& demand) {
    return GlobalData::GetLanguage("UpgradeBuildConditions") +
           GlobalData::GetLanguage("UpgradeName_" + std::to_string(ToInt(demand.Module))) + " " +
           std::to_string(demand.TargetLevel) + " " + GlobalData::GetLanguage("Level0");
}

std::int32_t MainPartLevel(GameDefine::AirportModule module) {
    return Hub().RecordSave.GetUpgradeLevel(ToInt(module), 0, 0);
}

GameDefine::AirportModuleState MainPartState(GameDefine::AirportModule module) {
    return Hub().RecordSave.GetModuleState(ToInt(module), 0, 0);
}

std::string NumberText(float value) {
    return ZstringHelper::FormatFigure(value);
}

std::string AttributeValueText(float value) {
    // Zero and negative values give an empty text, not "0".
    return value > 0.0f ? NumberText(value) : std::string();
}

std::string AttributeIncreaseText(std::int32_t attrId, float increase) {
    if (increase == 0.0f) {
        return {};
    }
    // More power drawn or a longer service is a cost: its rise is red, its fall green. Every other
    // figure is better higher.
    const bool costly = attrId == ToInt(GameProp::PowerSubProp) || attrId == ToInt(GameProp::ConsumeTime);
    // The two flags agree exactly when the change is bad. A rise of 2 in power drawn is true and
    // true, so red; a fall of 2 in an ordinary figure is false and false, also red; a rise of 2
    // there is true and false, so green.
    const bool worse = (increase > 0.0f) == costly;
    const char* colour = worse ? "<#FF0000>" : "<#60FF00>";
    // Only the plus is added by hand, since a negative number brings its own sign.
    const std::string sign = increase > 0.0f ? "+" : "";
    return colour + sign + NumberText(increase) + "</color>";
}

} // namespace upgrade
