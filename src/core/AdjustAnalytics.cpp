/*
 * Decides when a player's progress calls for an analytics event and remembers what has been
 * reported. OpenDay handles returning players, Pay the first purchase, BuildingData the first
 * building of certain facilities and AirportData the grade milestones. All of them send through
 * RepeatData, which turns an event key into its token and passes that to the sender installed by
 * SetEventSender. Saved data holds the flags and the last milestone, so the checks carry over
 * between sessions.
 */
#include "core/AdjustAnalytics.h"

#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "engine/Clock.h"
#include "engine/Log.h"

#include <array>
#include <utility>

namespace {

// Counts from zero by dividing whole days since January 1: that day gives 0 and February 1 gives
// 31. The time of day is cut off first, so two moments on one date give the same number.
int DayOfYear(engine::Ticks ticks) {
    engine::CivilTime date = engine::ToCivil(ticks);
    engine::Ticks startOfYear = engine::FromCivil({date.Year, 1, 1, 0, 0, 0});
    engine::Ticks startOfDay = engine::FromCivil({date.Year, date.Month, date.Day, 0, 0, 0});
    return static_cast<int>((startOfDay - startOfYear) / (engine::TicksPerSecond * 86400));
}

// The retention event for an opening `days` after the first one; empty for any other day.
std::string_view RetentionEvent(double days) {
    // Each band includes its start and excludes its end. Days between the bands, such as 2.5 or 5,
    // and negative values from a clock set back fall through to the empty result.
    if (days >= 0.0 && days < 1.0) {
        return AdjustKey::UserOpen_New;
    }
    if (days >= 1.0 && days < 2.0) {
        return AdjustKey::rentention_user_1d;
    }
    if (days >= 3.0 && days < 4.0) {
        return AdjustKey::rentention_user_3d;
    }
    if (days >= 7.0 && days < 8.0) {
        return AdjustKey::rentention_user_7d;
    }
    return {};
}

// Must stay in ascending order, because AirportData treats each entry's predecessor in this table
// as the level that has to be reported before it.
constexpr std::array<std::pair<int, std::string_view>, 15> GradeMilestones{{
    {10, AdjustKey::arrive_lv10_user},
    {20, AdjustKey::arrive_lv20_user},
    {30, AdjustKey::arrive_lv30_user},
    {40, AdjustKey::arrive_lv40_user},
    {50, AdjustKey::arrive_lv50_user},
    {60, AdjustKey::arrive_lv60_user},
    {70, AdjustKey::arrive_lv70_user},
    {80, AdjustKey::arrive_lv80_user},
    {90, AdjustKey::arrive_lv90_user},
    {100, AdjustKey::arrive_lv100_user},
    {200, AdjustKey::arrive_lv200_user},
    {300, AdjustKey::arrive_lv300_user},
    {400, AdjustKey::arrive_lv400_user},
    {500, AdjustKey::arrive_lv500_user},
    {600, AdjustKey::arrive_lv600_user},
}};

// A function-local static is built on first use, so a sender can be installed during startup
// without depending on the initialization order of other files.
AdjustAnalytics::EventSender& Sender() {
    static AdjustAnalytics::EventSender sender;
    return sender;
}

} // namespace

void AdjustAnalytics::OpenDay() {
    AdjustData& data = Data();
    engine::Ticks now = engine::Clock().Now();
    // Zero marks a player who has never opened the game. Storing the current time makes the
    // elapsed time 0, which selects the new-user event.
    if (data.FirstTime == 0) {
        data.FirstTime = now;
    }
    if (DayOfYear(data.FirstTime) != DayOfYear(now)) {
        data.IsDay = false;
    }
    // Measures elapsed time, not calendar dates: 36 hours after the first opening gives 1.5 and so
    // falls in the one-day band.
    double days = static_cast<double>(engine::SubtractTicks(now, data.FirstTime)) /
                  (static_cast<double>(engine::TicksPerSecond) * 86400.0);
    if (!data.IsDay) {
        if (std::string_view event = RetentionEvent(days); !event.empty()) {
            RepeatData(event);
            data.IsDay = true;
        }
    }
    Save();
}

void AdjustAnalytics::Pay() {
    if (Data().IsPay) {
        return;
    }
    RepeatData(AdjustKey::all_all_iap_user_1);
    Data().IsPay = true;
    Save();
}

void AdjustAnalytics::RepeatData(std::string_view key) {
    std::string token = AdjustKey::Token(key);
    if (token.empty()) {
        engine::LogWarning(engine::Concat("no analytics token is configured for ", key, "; event not sent"));
        return;
    }
    // Calling an empty std::function would throw. An event raised before a sender is installed is
    // dropped, not queued.
    if (!Sender()) {
        engine::LogWarning(engine::Concat("no analytics service is installed; event ", key, " not sent"));
        return;
    }
    Sender()(token);
}

void AdjustAnalytics::SetEventSender(EventSender sender) {
    Sender() = std::move(sender);
}

void AdjustAnalytics::BuildingData(std::int32_t module) {
    // Reports only a facility that still has no level, so this must be called before the new
    // building's level is recorded.
    if (GlobalData::Instance().RecordSave.GetUpgradeLevel(module, 0, 0) > 0) {
        return;
    }
    switch (static_cast<GameDefine::AirportModule>(module)) {
    case GameDefine::AirportModule::SmokingModule:
        RepeatData(AdjustKey::build_smokingroom_user);
        break;
    case GameDefine::AirportModule::RestaurantModule:
        RepeatData(AdjustKey::build_cafeteria_user);
        break;
    case GameDefine::AirportModule::SupermarketModule:
        RepeatData(AdjustKey::build_supermarket_user);
        break;
    case GameDefine::AirportModule::VipLoungeModule:
        RepeatData(AdjustKey::build_premiumlounge_user);
        break;
    case GameDefine::AirportModule::ToiletModule:
        RepeatData(AdjustKey::build_restroom_user);
        break;
    default:
        break;
    }
}

void AdjustAnalytics::AirportData(const engine::Decimal& grade) {
    RecordSaveData& record = GlobalData::Instance().RecordSave;
    int predecessor = 0;
    for (const auto& [milestone, event] : GradeMilestones) {
        // A milestone counts only if the one before it was the last reported. With 0 stored and a
        // grade of 35, the loop sends 10, 20 and 30, storing each so that the next can match, and
        // stops at 40. The stored level must therefore be 0 or a value from the table.
        if (record.GetAdjustAnalyticsLevel() == predecessor && grade >= engine::Decimal(milestone)) {
            engine::LogInfo(std::to_string(milestone));
            RepeatData(event);
            record.SetAdjustAnalyticsLevel(milestone);
        }
        predecessor = milestone;
    }
}
