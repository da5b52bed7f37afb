#pragma once

#include "passengers/ServiceTargetPoint.h"

#include <vector>

// The supermarket: a shopper takes a random free shelf spot of the built shelf groups, chooses for
// 5 s, then waits on its spot until the checkout queue has room (tried every 0.2 s), is served,
// pays and returns to the hall.
class SupermarketTargetPoint : public ServiceTargetPoint {
public:
    static constexpr double ChoosingSeconds = 5.0;
    static constexpr double CheckoutTickSeconds = 0.2;

    SupermarketTargetPoint();

    // Shoppers done choosing, waiting to join the checkout queue.
    std::vector<PeoplePlayer*> m_RankPeopleTempList;

    void Start() override;

protected:
    void OnPathEndCallFunc(PeoplePlayer* passenger) override;
    void OnStayOver(PeoplePlayer* passenger) override;
    void OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t index) override;
    std::vector<PeoplePlayer*>* SideList() override { return &m_RankPeopleTempList; }

private:
    engine::Sequence CheckoutTick();
    void MoveFirstShopperToCheckout();
};
