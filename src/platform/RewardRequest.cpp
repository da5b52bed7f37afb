/*
 * Decides how a reward is paid for: held tickets come first, then a video, then a notice that
 * neither is possible. Only the ticket path grants at once; the video path hands the grant to
 * Platform, which runs it when the reward is reported.
 */
#include "platform/RewardRequest.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/Decimal.h"
#include "platform/Platform.h"

#include <any>

namespace {

void TakeTickets(std::int32_t tickets) {
    using GameDefine::GameProp;
    GlobalData::Instance().RecordSave.AddGamePropCount(GameProp::AdsTicketProp, engine::Decimal(-tickets));
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::AdsTicketProp));
}

} // namespace

RewardPath RequestReward(std::int32_t tickets, std::function<void()> grant, TicketOrder order) {
    const engine::Decimal held =
        GlobalData::Instance().RecordSave.GetGamePropCount(GameDefine::GameProp::AdsTicketProp);
    // Holding exactly the price is enough: 2 held for a price of 2 pays with tickets, 1 held goes
    // on to the video.
    if (held >= engine::Decimal(tickets)) {
        if (order == TicketOrder::TakeFirst) {
            TakeTickets(tickets);
            grant();
        } else {
            grant();
            TakeTickets(tickets);
        }
        return RewardPath::Tickets;
    }
    if (Platform::IsShowVideo()) {
        Platform::ShowVideo(std::move(grant));
        return RewardPath::Video;
    }
    EventManager::Send(GameDefine::ShowShortTipsEvent);
    return RewardPath::Unavailable;
}
