#pragma once

#include "boosts/RealTimeToggle.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>

// The loan hint at the screen edge: once the tutorial is over it stays tucked away for a minute and
// out for a minute (real time); pressed, it tucks away for a fresh minute and opens the loan panel
// with the HUD's flying-prop bar. Prefab fields: "m_DelayTime" (60), "m_LoanBtn" (object path),
// "m_FlyPropList" (object path of the HUD bar carrying the flying-prop list).
class UILoan : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Update() override;

    void OnClickedLoanBtn();
    bool IsShow() const { return m_Toggle.IsShow; }

private:
    void SlideOut();
    void SlideIn();

    RealTimeToggle m_Toggle;
    engine::GameObject* m_FlyPropList = nullptr;
    std::string m_LoanBtnPath;
    std::string m_FlyPropListPath;
};
