#pragma once

#include "boosts/RealTimeToggle.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

// The speed-up offer at the side of the main screen: once the tutorial is over it slides out for a
// minute and in for a minute (real time); tapped, it opens the speed-up panel. While a speed-up runs
// it shows the countdown in game seconds (1m30s ... 0s) and neither slides nor opens. Prefab
// fields: "m_DelayTime" (60), "m_MaxTime" (90), "m_IconState", "m_TimeState", "m_TimeText",
// "m_AddBtn" (object paths).
class UIAddSpeed : public engine::Component {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void Update() override;

    void OnClickedAddBtn();
    void OnAddSpeedCallFunc(bool state);

    bool IsPause() const { return m_IsPause; }
    bool IsShow() const { return m_Toggle.IsShow; }
    std::int32_t AddTime() const { return m_AddTime; }
    // "1m30s", "1m", "59s", "0s".
    static std::string TimeText(std::int32_t seconds);

private:
    void SlideIn();
    void SlideOut();
    void ShowTime();
    engine::Sequence CountDown();

    RealTimeToggle m_Toggle;
    std::int32_t m_MaxTime = 90;
    std::int32_t m_AddTime = 90;
    bool m_IsPause = false;
    engine::GameObject* m_IconState = nullptr;
    engine::GameObject* m_TimeState = nullptr;
    engine::ui::Text* m_TimeText = nullptr;
    engine::SequenceHandle m_CountDown;
    std::string m_IconStatePath;
    std::string m_TimeStatePath;
    std::string m_TimeTextPath;
    std::string m_AddBtnPath;
};
