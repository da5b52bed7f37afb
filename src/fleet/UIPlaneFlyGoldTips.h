#pragma once

#include "fleet/UIProfitTips.h"

#include <any>
#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

// The flight income notice of one line: when a plane of its line takes off it pays the flight
// income and shows the gold, the passengers carried and the plane's name.
class UIPlaneFlyGoldTips : public UIProfitTips {
public:
    static constexpr float ShowDelay = 0.15f;

    std::int32_t Planeline() const { return m_Planeline; }
    void SetPlaneline(std::int32_t line) { m_Planeline = line; }

    void Awake() override;
    void OnDestroy() override;
    void OnPlaneGoldProp(const std::any& arg);
    // "planeline" (1 to 4) and child paths "goldText", "countText", "titleText", "body".
    void Configure(const engine::Json& fields);

private:
    std::int32_t m_Planeline = 0;
    std::string m_GoldTextPath, m_CountTextPath, m_TitleTextPath;
    engine::ui::Text* m_GoldText = nullptr;
    engine::ui::Text* m_CountText = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
};
