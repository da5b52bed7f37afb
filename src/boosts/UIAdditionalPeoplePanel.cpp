/*
 * Adds a passenger count to the shared offer panel and sends it out as an event when the reward
 * arrives.
 */
#include "boosts/UIAdditionalPeoplePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "engine/ui/JsonFields.h"

void UIAdditionalPeoplePanel::Configure(const engine::Json& fields) {
    // Without this call the base panel's paths and ticket price would not be read.
    UIRewardOfferPanel::Configure(fields);
    engine::ui::fields::Read(fields, "m_PeopleCount", m_PeopleCount);
}

void UIAdditionalPeoplePanel::OnVideoCallFunc() {
    AudioManager::PlaySound("building_complete");
    Close();
    EventManager::Send(GameDefine::AdditionalPeopleEvent, m_PeopleCount);
}
