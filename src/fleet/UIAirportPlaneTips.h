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
// The three are light tints so they stay readable on the ticker's dark slate strip.
class UIAirportPlaneTips : public engine::Component {
public:
    // Where the scroll starts, and how many seconds each character of the text stays in view.
    static constexpr float StartX = 300.0f;
    static constexpr float SecondsPerCharacter = 0.5f;
    static constexpr engine::ui::Color BoardingColour{0.486f, 0.949f, 0.604f, 1.0f}; // #7CF29A
    static constexpr engine::ui::Color LaterColour{1.0f, 0.549f, 0.941f, 1.0f};      // #FF8CF0
    static constexpr engine::ui::Color NoFlightColour{1.0f, 0.612f, 0.580f, 1.0f};   // #FF9C94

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
