#pragma once

#include "boosts/UIRewardOfferPanel.h"

#include <cstdint>

// The extra-passengers offer: once paid, the extra bus brings m_PeopleCount more passengers.
// Prefab field "m_PeopleCount" (20).
class UIAdditionalPeoplePanel : public UIRewardOfferPanel {
public:
    void Configure(const engine::Json& fields);

protected:
    void OnVideoCallFunc() override;

private:
    std::int32_t m_PeopleCount = 20;
};
