#pragma once

#include "boosts/UIRewardOfferPanel.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}
class UIFlyPropList;

// The loan: twelve times the airport's income figure in gold, for a video or ad tickets, never
// repaid. The gold flies from m_GoldStart to the HUD's gold counter and the panel closes when it
// lands. Its data is the HUD's bar that carries the flying-prop list. Prefab fields, besides the
// offer panel's: "m_GoldText", "m_GoldStart" (object paths).
class UILoanPanel : public UIRewardOfferPanel {
public:
    static constexpr int LoanMultiple = 12;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    std::int32_t GoldCount() const { return m_GoldCount; }

protected:
    void OnVideoCallFunc() override;

private:
    engine::ui::Text* m_GoldText = nullptr;
    engine::GameObject* m_GoldStart = nullptr;
    const UIFlyPropList* m_FlyPropList = nullptr;
    std::int32_t m_GoldCount = 0;
    std::string m_GoldTextPath;
    std::string m_GoldStartPath;
};
