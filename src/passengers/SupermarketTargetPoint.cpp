/*
 * Leads a shopper from stand point to shelf spot to checkout. OnStayOver puts shoppers who have
 * finished choosing into m_RankPeopleTempList, and the endless CheckoutTick moves them on in that
 * order, at most one per tick, while the queue has room. When the head has been served, the
 * counter's callback sends it off, repacks the queue and pays; the next shopper's arrival at the
 * head place then starts its own service through ShowCounterTime.
 */
#include "passengers/SupermarketTargetPoint.h"

#include "engine/GameObject.h"
#include "passengers/PassengerStats.h"
#include "passengers/PeoplePlayer.h"

#include <algorithm>

using GameDefine::AirportModule;
using GameDefine::PeoplePathState;

namespace {

// Seven stand points span x = 0 to x = 3.0.
ServiceTargetPoint::ServiceRules SupermarketRules() {
    constexpr AirportModule module = AirportModule::SupermarketModule;
    return {module,
            7,
            {0.5f, 0.0f, 0.0f},
            "ChairPoint/Point",
            {{module, 2, 0}, {module, 3, 0}, {module, 4, 0}, {module, 5, 0}, {module, 6, 0}, {module, 7, 0}},
            false,
            true};
}

} // namespace

SupermarketTargetPoint::SupermarketTargetPoint()
    : ServiceTargetPoint(GameDefine::PeopleTargetState::StateSupermarket, SupermarketRules()) {}

void SupermarketTargetPoint::Start() {
    StartSequence(CheckoutTick());
}

engine::Sequence SupermarketTargetPoint::CheckoutTick() {
    while (true) {
        co_await engine::NextFrame();
        co_await engine::Wait(CheckoutTickSeconds);
        MoveFirstShopperToCheckout();
    }
}

void SupermarketTargetPoint::MoveFirstShopperToCheckout() {
    // When CanJoinRank refuses, the shopper stays on its spot, still occupying it, until a later
    // tick.
    if (m_RankPeopleTempList.empty() || !CanJoinRank()) {
        return;
    }
    PeoplePlayer* shopper = m_RankPeopleTempList.front();
    if (ChairTarget* spot = shopper->GetChairTarget()) {
        // The spot is freed only now, so nobody else can claim it while this shopper waits. Height
        // is set to 0; x and z come from PointA.
        const glm::vec3 floor = spot->PointA->Position();
        shopper->Owner()->SetPosition({floor.x, 0.0f, floor.z});
        spot->Player = nullptr;
        shopper->SetChairTarget(nullptr);
    }
    shopper->SetPeopleTargetState(TargetState, PeoplePathState::StateRank);
    JoinRank(m_RankPoint, shopper, PathEnd());
    m_RankPeopleTempList.erase(m_RankPeopleTempList.begin());
}

void SupermarketTargetPoint::OnPathEndCallFunc(PeoplePlayer* passenger) {
    const PeoplePathState path = passenger->GetPeopleTargetState().PathState;
    CheckPathState(path);
    switch (path) {
    case PeoplePathState::StateInit:
        // The random search spreads shoppers over the free spots of all built shelf groups.
        if (ChairTarget* spot = IsModuleInUse(AirportModule::SupermarketModule)
                                    ? FindFreeChair(m_ChairPointList, true)
                                    : nullptr) {
            ClaimChair(passenger, *spot, PeoplePathState::StateChair);
        } else {
            BackToHall(passenger);
        }
        break;
    case PeoplePathState::StateChair:
        StartStay(passenger, ChoosingSeconds);
        break;
    case PeoplePathState::StateRank:
        ShowCounterTime(passenger);
        break;
    default:
        break;
    }
}

void SupermarketTargetPoint::OnStayOver(PeoplePlayer* passenger) {
    m_RankPeopleTempList.push_back(passenger);
}

void SupermarketTargetPoint::OnHidePartLoadingTimeCallFunc(PeoplePlayer* passenger, std::int32_t /*index*/) {
    // Removed before the repack, or RepackRank would send the served shopper back to a queue
    // place.
    std::erase(m_RankPoint.PlayerList, passenger);
    BackToHall(passenger);
    RepackRank(m_RankPoint, PathEnd());
    ++PassengerStats::Get().Served.Supermarket;
    PayDealIncome(AirportModule::SupermarketModule, passenger);
}
