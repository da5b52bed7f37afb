#pragma once

#include "boosts/RealTimeToggle.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <string>

// The extra-passengers button of the main screen: hidden at first, then once the tutorial is over
// shown for a minute and hidden for a minute (real time). Tapped, it hides for a fresh minute and
// opens the extra-passengers panel. Prefab fields: "m_DelayTime" (60), "m_AdditionalBtn" (object
// path of the button).
class UIAdditionalPeople : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickedAdditionalBtn();
    bool IsShow() const { return m_Toggle.IsShow; }

private:
    void Show(bool shown);

    RealTimeToggle m_Toggle;
    engine::GameObject* m_AdditionalBtn = nullptr;
    std::string m_AdditionalBtnPath;
};
