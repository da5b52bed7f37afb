#pragma once

#include "data/SharedRecords.h"

#include <cstdint>
#include <optional>
#include <string>

// When a facility part may be built or upgraded, and the texts the upgrade panel shows for it.
namespace upgrade {

// The answer of the affordability test for a part at its saved level.
struct Affordability {
    enum class Result {
        Yes,
        // Not in the table, at its top level, or no price for its level.
        NoPrice,
        // A price entry is not met: ShortProp names the prop (power capacity for power).
        Short,
        // The table names no requirement for the level: the part cannot be raised.
        NoDemand,
        // Another module must first reach a level.
        DemandUnmet,
    };
    Result Answer = Result::NoPrice;
    std::int32_t ShortProp = 0;

    explicit operator bool() const { return Answer == Result::Yes; }
};

// The build page's test: the price of the saved level, then its requirement.
Affordability CheckBuild(const AirportPartData& part);
// The upgrade page's test: as the build page's, for a part in the table below its top level.
Affordability CheckUpgrade(const AirportPartData& part);
// Opens the shortage dialog ("Tips_Not_" + prop) on the panel stack.
void ShowShortageTips(std::int32_t propId);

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
// A number as the panel writes it, whatever its sign: "1.5", "-2", "1200".
std::string NumberText(float value);
// The coloured increase after a value: "<#60FF00>+5</color>", red for the power a level draws.
std::string AttributeIncreaseText(std::int32_t attrId, float increase);

// Gems to finish a construction now: the quick price less the share of the time already gone.
std::int32_t GemPrice(std::int32_t quickPrice, float progress);

} // namespace upgrade
