/*
 * Composes the departure text for a game hour and scrolls it endlessly to the left. BuildTips
 * looks for flights in the current hour, then in the later hours of the day, and falls back to a
 * notice; the colour tells the three cases apart. CreateTips puts the result on the label, sizes
 * the strip to it and replaces the running scroll, so it must be called again whenever the hour
 * changes.
 */
#include "fleet/UIAirportPlaneTips.h"

#include "core/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fleet/PlaneFleet.h"

#include <algorithm>

namespace {

constexpr std::string_view EntryGap = "     ";

// "Boarding - 14:00 Sunny Isles ->Skyhopper ->NO.2" for every open line with a flight at the hour.
std::string FlightsAt(std::int32_t hour) {
    GlobalData& data = GlobalData::Instance();
    std::string text;
    for (std::int32_t line = PlaneFleet::FirstLine; line <= PlaneFleet::LastLine; ++line) {
        // A true lock state means that the line is open.
        if (!data.RecordSave.GetLineLockState(line)) {
            continue;
        }
        const std::int32_t plane = data.RecordSave.GetTimeTablePlane(line, hour);
        if (plane == 0) {
            continue;
        }
        text += GlobalData::GetLanguage("Boadring");
        text += " - " + std::to_string(hour) + ":00 ";
        text += GlobalData::GetLanguage(data.LinesConfig.GetLineName(line));
        text += " ->" + GlobalData::GetLanguage(data.PlaneConfig.GetPlaneName(plane));
        text += " ->NO." + std::to_string(line);
        if (line < PlaneFleet::LastLine) {
            text += EntryGap;
        }
    }
    return text;
}

} // namespace

UIAirportPlaneTips::Tips UIAirportPlaneTips::BuildTips(std::int32_t hour) {
    if (std::string now = FlightsAt(hour); !now.empty()) {
        return {std::move(now), BoardingColour};
    }
    // The search stops at hour 23 and does not wrap to the next morning. The first pass repeats
    // the current hour, already known to be empty.
    for (std::int32_t later = hour; later < PlaneFleet::HoursPerDay; ++later) {
        if (std::string next = FlightsAt(later); !next.empty()) {
            return {std::move(next), LaterColour};
        }
    }
    return {GlobalData::GetLanguage("Not_Plane") + std::string(EntryGap), NoFlightColour};
}

void UIAirportPlaneTips::Start() {
    if (m_Tips == nullptr) {
        m_Tips = Owner()->GetComponent<engine::ui::Text>();
    }
}

void UIAirportPlaneTips::CreateTips() {
    // The clock may ask for a text before this component has started, so the label is looked up
    // here if needed.
    Start();
    if (m_Tips == nullptr) {
        engine::LogWarning(engine::Concat("departure ticker ", Owner()->Name(), " has no text to show"));
        return;
    }
    // The airport time is in minutes of the day: 870 gives hour 14.
    Tips tips = BuildTips(GlobalData::Instance().AirportTime / 60);
    m_Tips->SetText(std::move(tips.Text));
    m_Tips->SetColor(tips.Colour);
    engine::ui::RectTransform& rect = engine::ui::RectOf(*Owner());
    // Measured after the text is set, because the scroll ends when the whole width has passed the
    // origin.
    const float width = std::max(m_Tips->PreferredSize().x, 0.0f);
    rect.SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, width);
    // The old scroll loops endlessly and would keep moving the strip against the new one.
    m_Tween.Kill();
    Owner()->SetLocalPosition({StartX, 0.0f, 0.0f});
    // Forty characters take 20 seconds for one pass.
    const float seconds = static_cast<float>(m_Tips->CharacterCount()) * SecondsPerCharacter;
    m_Tween = engine::Tween::LocalMove(Owner(), {-width, 0.0f, 0.0f}, seconds)
                  .SetEase(engine::Ease::Linear)
                  .SetLoops(-1, engine::LoopType::Restart);
}
