#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/ui/Color.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

// The departure ticker under the clock: the flights boarding this hour scroll by in green; when
// none board, the next hour with flights in magenta; after the day's last flight a red notice.
class UIAirportPlaneTips : public engine::Component {
public:
    // Where the scroll starts, and how many seconds each character of the text stays in view.
    static constexpr float StartX = 300.0f;
    static constexpr float SecondsPerCharacter = 0.5f;

    struct Tips {
        std::string Text;
        engine::ui::Color Colour;
    };
    // What the ticker says at a game hour.
    static Tips BuildTips(std::int32_t hour);

    // Rebuilds the ticker for the current game hour and restarts its scroll.
    void CreateTips();

    void Start() override;

private:
    engine::ui::Text* m_Tips = nullptr;
    engine::Tween m_Tween;
};
