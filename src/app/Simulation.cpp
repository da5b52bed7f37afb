#include "app/Simulation.h"

#include "app/GameComponents.h"
#include "core/GlobalData.h"
#include "engine/DecimalJson.h"
#include "engine/Engine.h"
#include "fleet/FlightStats.h"
#include "passengers/ArrivalStats.h"
#include "passengers/PassengerStats.h"
#include "screens/GlobalObject.h"
#include "screens/Scenes.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

Decimal PropAmount(const RecordSaveData& save, GameDefine::GameProp id) {
    for (const PropData& prop : save.Data().GamePropList) {
        if (prop.Id == ToInt(id)) {
            return prop.Count;
        }
    }
    return Decimal{};
}

engine::Json Amount(const RecordSaveData& save, GameDefine::GameProp id) {
    return engine::ToJson(PropAmount(save, id));
}

int PartsBuilt(const RecordSaveData& save) {
    int built = 0;
    for (const auto& part : save.Data().UpgradeListData) {
        built += part.Level > 0 ? 1 : 0;
    }
    return built;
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
    Scenes::Register(engine);
    RegisterGameComponents();
    GlobalObject::OnStartup();
    GlobalData& data = GlobalData::Instance();
    if (options.SkipTutorial) {
        GlobalData::SkipGuide();
    }
    // Nobody is there to accept a consent screen: go straight to the airport.
    engine.LoadScene(std::string(Scenes::GameScene));
    engine.Clock().TimeScale = options.Speed;

    auto frames = static_cast<std::uint64_t>(std::llround(options.Seconds / FrameSeconds));
    for (std::uint64_t frame = 0; frame < frames; ++frame) {
        engine.Step(FrameSeconds);
    }
    engine.NotifyApplicationQuit();

    SimulationReport report;
    report.Values["seconds"] = static_cast<double>(frames) * FrameSeconds;
    report.Values["frames"] = frames;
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
    report.Values["transported"] = Amount(save, GameDefine::GameProp::TransportPeople);
    // The passenger counters; arrivals by plane and shop income are counted by the arrival sources.
    report.Values.update(PassengerStats::Get().ToJson(), true);
    report.Values.update(ArrivalStats::Get().ToJson(), true);
    return report;
}

std::string SimulationReport::ToText() const {
    std::string text;
    for (const auto& [key, value] : Values.items()) {
        text += key + ": " + engine::WriteJson(value) + "\n";
    }
    return text;
}
