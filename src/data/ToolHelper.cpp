/*
 * Turns seconds into tick targets for countdowns and targets back into seconds left, and loads
 * atlases and sprites with a warning on failure. Nothing is kept between calls: the caller stores
 * the target and passes it back in.
 */
#include "data/ToolHelper.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

engine::Ticks SecondsToTicks(std::int32_t seconds) {
    // Widened before multiplying: 300 s is 3,000,000,000 ticks, more than an int32 holds.
    return static_cast<engine::Ticks>(seconds) * engine::TicksPerSecond;
}

} // namespace

engine::Ticks ToolHelper::GetTimeDifference(std::int32_t seconds) {
    return engine::AddTicks(engine::Clock().Now(), SecondsToTicks(seconds));
}

engine::Ticks ToolHelper::GetTimeDifference(engine::Ticks ticks, std::int32_t seconds) {
    // A target that is set but already past is still extended from itself, not from now.
    return engine::AddTicks(ticks != 0 ? ticks : engine::Clock().Now(), SecondsToTicks(seconds));
}

std::int32_t ToolHelper::GetTimeDifference(engine::Ticks ticks1) {
    if (ticks1 == 0) {
        return 0;
    }
    return GetTimeDifference(ticks1, engine::Clock().Now());
}

std::int32_t ToolHelper::GetTimeDifference(engine::Ticks ticks1, engine::Ticks ticks2) {
    // Only ticks1 is tested; a ticks2 of 0 counts as a real moment.
    if (ticks1 == 0) {
        return 0;
    }
    // Part seconds are dropped, so 1.9 s left gives 1 and the last 0.9 s gives 0.
    const double seconds = std::trunc(static_cast<double>(engine::SubtractTicks(ticks1, ticks2)) /
                                      static_cast<double>(engine::TicksPerSecond));
    // Clamped at both ends: a target decades away must not wrap into a negative count.
    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(seconds, 0.0, Largest));
}

std::chrono::seconds ToolHelper::SecondsTimeToTimeSpan(std::int32_t seconds) {
    return std::chrono::seconds(seconds);
}

std::shared_ptr<const engine::SpriteAtlas> ToolHelper::LoadSpriteAtlas(std::string_view atlaspath) {
    auto atlas = engine::SpriteAtlas::Load(atlaspath);
    if (!atlas) {
        engine::LogWarning(engine::Concat("加载图集失败=>", atlaspath));
    }
    return atlas;
}

std::shared_ptr<const engine::Sprite> ToolHelper::LoadSprteFromAtlas(std::string_view atlaspath,
                                                                     std::string_view spritename) {
    auto atlas = engine::SpriteAtlas::Load(atlaspath);
    // A missing atlas ends in the same warning, which names the sprite and not the atlas.
    auto sprite = atlas ? atlas->GetSprite(spritename) : nullptr;
    if (!sprite) {
        engine::LogWarning(engine::Concat("加载精灵失败=>", spritename));
    }
    return sprite;
}
