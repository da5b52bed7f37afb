#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

#include <chrono>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <string_view>

// Tick arithmetic for countdown targets, and a list shuffle. Ticks are the device clock's local
// 100 ns ticks; 0 means "not set". Mind the overloads: an int argument is seconds, a Ticks argument
// is a moment.
class ToolHelper {
public:
    // Now plus the seconds: the target time of a countdown.
    static engine::Ticks GetTimeDifference(std::int32_t seconds);
    // The target plus the seconds, or now plus the seconds when the target is not set.
    static engine::Ticks GetTimeDifference(engine::Ticks ticks, std::int32_t seconds);
    // Whole seconds from now until the target; 0 when it is not set or already past.
    static std::int32_t GetTimeDifference(engine::Ticks ticks1);
    // Whole seconds from ticks2 until ticks1; 0 when ticks1 is not set or not later.
    static std::int32_t GetTimeDifference(engine::Ticks ticks1, engine::Ticks ticks2);

    static std::chrono::seconds SecondsTimeToTimeSpan(std::int32_t seconds);

    // The atlas at an asset path ("SpriteAtlas/CommonAtlas"); null, with a log line, when missing.
    static std::shared_ptr<const engine::SpriteAtlas> LoadSpriteAtlas(std::string_view atlaspath);
    // One sprite of an atlas; null, with a log line, when the atlas or the sprite is missing.
    static std::shared_ptr<const engine::Sprite> LoadSprteFromAtlas(std::string_view atlaspath,
                                                                    std::string_view spritename);

    // Shuffles in place: every index in turn swaps with one drawn from the whole list. Drawn from
    // the game's random source rather than a clock-seeded one, so a seeded run repeats.
    template <std::ranges::random_access_range List>
    static void GetRandomList(List& list) {
        const auto first = std::ranges::begin(list);
        const auto count = static_cast<int>(std::ranges::size(list));
        for (int i = 0; i < count; ++i) {
            std::ranges::iter_swap(first + i, first + engine::Random::Range(0, count));
        }
    }
};
