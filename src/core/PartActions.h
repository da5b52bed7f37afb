#pragma once

#include "core/PlayerAction.h"
#include "data/GameDefine.h"
#include "data/SharedRecords.h"

#include <cstdint>
#include <string>

// What the player does to the airport's facilities. They live here, under the subsystems, because
// the upgrade panel, the construction scene, play scripts and tests all reach them; sounds and
// dialogs stay with the panels.

// The countdown of a module's timed construction: "ModuleBuildTimer" followed by its number.
std::string BuildTimerName(GameDefine::AirportModule module);

// Builds a part not built yet: pays the price of its saved level (the power it draws stays booked)
// and starts the module's timed construction ("ModuleBuild").
struct BuildPartAction {
    AirportPartData Part;

    // The price entries in table order (power as capacity: what is in use plus the entry must fit),
    // then the level's requirement. Refuses a part without a price for its level (Invalid), a level
    // with no requirement (Invalid), an unmet requirement (Locked), a construction under way (Busy)
    // and a module already built (AlreadyDone). The cost is the level's price list.
    ActionCheck Check() const;
    ActionCheck Apply() const;
};

// Raises a built part one level. A main part with a build time at its level goes through a timed
// construction instead, as a build does.
struct UpgradePartAction {
    AirportPartData Part;

    // As BuildPartAction's, for a part in the table below its top level (AlreadyDone at the top)
    // that does not only come with its module's level (Locked).
    ActionCheck Check() const;
    // Instantly: pays, adds the level's attributes and grade points, raises the parts the level
    // brings along and sends "AirportPartUpgrade" for each of them, then for the part (Selected).
    ActionCheck Apply() const;
    // True when Apply starts a timed construction rather than raising the level now.
    bool StartsConstruction() const;
};

// Finishes a module's running construction at once for gems, fewer as the construction goes on.
struct FinishWithGemsAction {
    GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;

    // Gems to finish a construction now: the quick price less the share of the time already gone.
    static std::int32_t GemPrice(std::int32_t quickPrice, float progress);
    // The share of the running construction already done (0 to 1), from its countdown.
    float Progress() const;
    std::int32_t GemsCount() const;

    // Refuses a module not under construction or without its countdown (Invalid) and gems short
    // (NotEnoughProp). The cost is GemsCount() gems.
    ActionCheck Check() const;
    // Takes the gems ("UpdateGamePropCount") and runs the countdown out; the construction finishes
    // on the next frame step, as when its time is up.
    ActionCheck Apply() const;
};

// Takes a fifth of the build time off a running construction, at most four times: the reward of a
// watched video, or paid with an ad ticket.
struct SpeedUpBuildAction {
    // Each speed-up takes this share of the build time off.
    static constexpr std::int64_t Share = 5;

    GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
    bool WithAdTicket = false;

    // Refuses a module not under construction or without its countdown (Invalid), the four
    // speed-ups used (AlreadyDone) and, with an ad ticket, none held (NotEnoughProp).
    ActionCheck Check() const;
    // Moves the construction's end and its countdown; an ad ticket is taken ("UpdateGamePropCount").
    ActionCheck Apply() const;
};
