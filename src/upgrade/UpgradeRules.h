#pragma once

#include "core/PlayerAction.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <optional>
#include <string>

// What the upgrade panel shows of a part's requirement and attributes, and its shortage dialog. Whether
// a part may be built or upgraded is the part actions' check (core/PartActions.h).
namespace upgrade {

// Opens the shortage dialog ("Tips_Not_" + prop) on the panel stack.
void ShowShortageTips(std::int32_t propId);
// Tells the player why building or upgrading the part was refused: the shortage dialog for a
// missing prop, the requirement tips in the upgrade panel's place for an unmet requirement.
void ShowRefusal(const ActionCheck& check, const AirportPartData& part);

// A requirement the part's saved level has and that is not met yet.
struct Demand {
    GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
    std::int32_t TargetLevel = 0;
};
// The requirement of the part's saved level when there is one.
std::optional<Demand> DemandOf(const AirportPartData& part);
// The same, only when the required module's main part is still below the level.
std::optional<Demand> UnmetDemand(const AirportPartData& part);
// "Requires Ticket Hall 3 or higher".
std::string DemandText(const Demand& demand);

// The saved level of a module's main part.
std::int32_t MainPartLevel(GameDefine::AirportModule module);
GameDefine::AirportModuleState MainPartState(GameDefine::AirportModule module);

// An attribute value as the panel writes it: shortest decimal text, "" when not above 0.
std::string AttributeValueText(float value);
// A number as the panel writes it, whatever its sign: "1.5", "-2", "1,200".
std::string NumberText(float value);
// The coloured change after a value: green when the level makes the figure better
// ("<#60FF00>+5</color>"), red when worse (more power drawn, a longer service, less of the rest).
std::string AttributeIncreaseText(std::int32_t attrId, float increase);

} // namespace upgrade
