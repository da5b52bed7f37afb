#pragma once

#include "boosts/UIRewardOfferPanel.h"

#include <functional>

// The speed-up offer: once paid, the ticket desks and the check serve faster for the widget's
// 90 seconds. Its data is the widget's result callback (true: granted; false: declined).
class UIAddSpeedPanel : public UIRewardOfferPanel {
public:
    void Start() override;

protected:
    void OnVideoCallFunc() override;
    void OnDeclined() override;

private:
    std::function<void(bool)> m_AddSpeedCall;
};
