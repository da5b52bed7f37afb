#include "upgrade/UpgradeRules.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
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
    UITipsPanel::ShowTips(propId, GlobalData::GetLanguage("Tips_Not_" + std::to_string(propId)));
}

void ShowRefusal(const ActionCheck& check, const AirportPartData& part) {
    if (check.Refusal == ActionRefusal::NotEnoughProp) {
        ShowShortageTips(ToInt(check.MissingProp));
    } else if (check.Refusal == ActionRefusal::Locked) {
        if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
            manager->ShowPanel(std::make_shared<UIUpgradeTipsAttr>(part));
        }
        EventManager::Send(GameDefine::CloseUpgradeTips);
    }
}

std::optional<Demand> DemandOf(const AirportPartData& part) {
    const std::int32_t level = Hub().RecordSave.GetUpgradeLevel(part);
    const auto* demand = Hub().UpgradeConfig.GetLevelUpDemand(ToInt(part.Module), part.Id, part.Index, level);
    if (demand == nullptr) {
        return std::nullopt;
    }
    return Demand{static_cast<GameDefine::AirportModule>(demand->Module), demand->TargetLevel};
}

std::optional<Demand> UnmetDemand(const AirportPartData& part) {
    std::optional<Demand> demand = DemandOf(part);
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
    char buffer[64];
    // The shortest text that reads back as the same float, without an exponent.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
    if (error != std::errc()) {
        return "0";
    }
    return std::string(buffer, end);
}

std::string AttributeValueText(float value) {
    return value > 0.0f ? NumberText(value) : std::string();
}

std::string AttributeIncreaseText(std::int32_t attrId, float increase) {
    if (increase == 0.0f) {
        return {};
    }
    if (increase < 0.0f) {
        return "<#60FF00>" + NumberText(increase) + "</color>";
    }
    // More power drawn is a cost, shown in red.
    const char* colour = attrId == ToInt(GameProp::PowerSubProp) ? "<#FF0000>" : "<#60FF00>";
    return colour + ("+" + NumberText(increase)) + "</color>";
}

} // namespace upgrade
