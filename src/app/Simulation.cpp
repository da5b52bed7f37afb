#include "app/Simulation.h"

#include "app/AutoPlayer.h"
#include "app/GameComponents.h"
#include "app/SaveKeys.h"
#include "app/ScriptRunner.h"
#include "boosts/OfflineStats.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/Settings.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/DecimalJson.h"
#include "engine/Engine.h"
#include "engine/QuitSignal.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/UiRuntime.h"
#include "fleet/FlightStats.h"
#include "passengers/ArrivalStats.h"
#include "passengers/PassengerStats.h"
#include "screens/GlobalObject.h"
#include "screens/Scenes.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace {

engine::Json Amount(const RecordSaveData& save, GameDefine::GameProp id) {
    return engine::ToJson(PropAmount(save, id));
}

// The moment a seeded run starts at when the save does not say when the player left.
const engine::Ticks RepeatableStart = engine::FromCivil({2025, 1, 1, 9, 0, 0});

// When the save says the player left; 0 when it does not say or cannot be read (start-up then
// deals with a damaged save as always).
engine::Ticks SavedLeavingMoment() {
    const auto text =
        engine::ReadFile(DataFilePath::SavePathBase() + std::string(DataFilePath::RecordSaveData));
    const auto json = text ? engine::ParseJson(*text) : std::nullopt;
    if (!json || !json->is_object()) {
        return 0;
    }
    const auto offline = json->find("OfflineTime");
    return offline != json->end() && offline->is_number_integer() ? offline->get<engine::Ticks>() : 0;
}

engine::Ticks StartMoment(const SimulationOptions& options) {
    if (!options.Seed) {
        return engine::Clock().Now();
    }
    const engine::Ticks left = SavedLeavingMoment();
    return left > 0 ? left : RepeatableStart;
}

// Plane copies the fleet holds, every plane of the plane table counted.
std::int32_t PlaneCopiesHeld(GlobalData& data) {
    std::int32_t copies = 0;
    for (const auto& row : data.PlaneConfig.GetDataList()) {
        copies += data.RecordSave.GetPlaneCount(row.PlaneId);
    }
    return copies;
}

// Where the gold earned in the run came from, as fractions of it (all 0 before any is earned).
engine::Json IncomeShare(const FlightStats& flights) {
    const double hourly = static_cast<double>(flights.HourlyGold);
    const double shops = ArrivalStats::Get().ShopIncome.ToDouble();
    const double grocery = ArrivalStats::Get().GroceryIncome.ToDouble();
    const double flown = static_cast<double>(flights.FlightGold);
    const double total = hourly + shops + grocery + flown;
    const auto share = [total](double part) { return total > 0.0 ? part / total : 0.0; };
    return engine::Json{{"hourly", share(hourly)},
                        {"shops", share(shops)},
                        {"grocery", share(grocery)},
                        {"flights", share(flown)}};
}

} // namespace

std::optional<double> ParseDuration(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    double unit = 1.0;
    switch (text.back()) {
    case 's':
        text.remove_suffix(1);
        break;
    case 'm':
        unit = 60.0;
        text.remove_suffix(1);
        break;
    case 'h':
        unit = 3600.0;
        text.remove_suffix(1);
        break;
    default:
        break;
    }
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value >= 0.0) ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value * unit;
}

SimulationReport RunSimulation(engine::Engine& engine, const SimulationOptions& options) {
    if (options.Seed) {
        engine::Random::Seed(*options.Seed);
        // The answer of a time server would arrive in whichever frame the network allows.
        Settings::Set("NetworkTime.Url", "");
    }
    const engine::DeviceClock& previousClock = engine::Clock();
    const engine::Ticks start = StartMoment(options);
    engine::ManualClock clock(start);
    engine::SetClock(&clock);
    OfflineStats::Get().Reset();
    Scenes::Register(engine);
    RegisterGameComponents();
    GlobalObject::OnStartup();
    GlobalData& data = GlobalData::Instance();
    if (options.SkipTutorial) {
        GlobalData::SkipGuide();
    }
    ScriptRunner* script = options.Script;
    std::optional<engine::ui::UiRuntime> ui;
    if (script != nullptr) {
        ui.emplace(engine);
        engine.LoadScene(std::string(Scenes::StartScene));
    } else {
        // Nobody is there to accept a consent screen: go straight to the airport.
        engine.LoadScene(std::string(Scenes::GameScene));
    }
    engine.Clock().TimeScale = options.Speed;

    std::optional<AutoPlayer> player;
    if (options.Autoplay) {
        player.emplace();
    }
    const std::uint64_t frames =
        options.Seconds ? static_cast<std::uint64_t>(std::llround(*options.Seconds / FixedFrameSeconds))
                        : std::numeric_limits<std::uint64_t>::max();
    std::uint64_t frame = 0;
    // A quit signal or the player's quit ends the run early; the quit save below still happens.
    for (; frame < frames && engine::QuitSignal() == 0 && !engine::Application::QuitRequested(); ++frame) {
        if (script != nullptr) {
            script->BeforeFrame(engine.Clock().RealtimeSinceStartup);
            if (script->Failed() || script->QuitAsked() || (script->Finished() && !options.Seconds)) {
                break;
            }
        }
        const double played = static_cast<double>(frame + 1) * FixedFrameSeconds;
        clock.Set(start + static_cast<engine::Ticks>(std::llround(played * engine::TicksPerSecond)));
        // A plain simulation is never looked at; a play script's frames may be shot.
        engine.Step(FixedFrameSeconds, script != nullptr);
        if (player) {
            player->Step(played);
        }
    }
    if (script != nullptr) {
        // Lines due at the very end (an `at` equal to the simulated time) still run.
        script->BeforeFrame(engine.Clock().RealtimeSinceStartup);
        script->Stop("the simulated time ran out before the script ended");
    }
    engine.NotifyApplicationQuit();

    SimulationReport report;
    report.Values["seconds"] = static_cast<double>(frame) * FixedFrameSeconds;
    report.Values["frames"] = frame;
    const RecordSaveData& save = data.RecordSave;
    report.Values["gold"] = Amount(save, GameDefine::GameProp::GoldProp);
    report.Values["gems"] = Amount(save, GameDefine::GameProp::GemstoneProp);
    report.Values["grade"] = Amount(save, GameDefine::GameProp::AirportGrade);
    report.Values["hourly_income"] = Amount(save, GameDefine::GameProp::RewardGoldProp);
    report.Values["power"] = engine::Json{{"capacity", Amount(save, GameDefine::GameProp::PowerAddProp)},
                                          {"in_use", Amount(save, GameDefine::GameProp::PowerSubProp)}};
    report.Values["parts_built"] = PartsBuilt(save);
    const FlightStats& flights = FlightStats::Get();
    report.Values["flights"] = flights.Flights;
    report.Values["income"] = engine::Json{{"flights", flights.FlightGold}, {"hourly", flights.HourlyGold}};
    report.Values["income_share"] = IncomeShare(flights);
    report.Values["offline"] =
        engine::Json{{"offered", OfflineStats::Get().OfferedGold}, {"paid", OfflineStats::Get().PaidGold}};
    report.Values["transported"] = Amount(save, GameDefine::GameProp::TransportPeople);
    report.Values["shop"] = engine::Json{{"chests_opened", data.ChestsOpened}};
    report.Values["fleet"] = engine::Json{{"planes_owned", PlaneCopiesHeld(data)}};
    // The passenger counters; arrivals by plane and shop income are counted by the arrival sources.
    report.Values.update(PassengerStats::Get().ToJson(), true);
    report.Values.update(ArrivalStats::Get().ToJson(), true);
    if (script != nullptr) {
        report.Values["script"] = script->Report();
    }
    if (player) {
        report.Values.update(player->Report(), true);
    }
    engine::SetClock(&previousClock);
    return report;
}

std::string SimulationReport::ToText() const {
    std::string text;
    for (const auto& [key, value] : Values.items()) {
        text += key + ": " + engine::WriteJson(value) + "\n";
    }
    return text;
}
