#pragma once

#include <cstdint>
#include <functional>

// How a reward button pays: with ad tickets when the player holds enough, else with a rewarded
// video, else not at all (the short notice "no video right now" is shown). The reward runs only
// from here, so a video closed early grants nothing.
enum class RewardPath { Tickets, Video, Unavailable };

// When tickets pay, whether they are taken before the reward runs or after it (some rewards
// announce themselves first, and the order is visible to the player).
enum class TicketOrder { TakeFirst, GrantFirst };

// Asks for a reward that costs `tickets` ad tickets or one video. The ticket counter on screen is
// told about the change either way.
RewardPath RequestReward(std::int32_t tickets, std::function<void()> grant,
                         TicketOrder order = TicketOrder::TakeFirst);
