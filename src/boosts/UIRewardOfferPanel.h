#pragma once

#include "engine/Json.h"
#include "platform/RewardRequest.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>

namespace engine {
class GameObject;
}

// A stacked boost panel that offers one reward for ad tickets or a rewarded video: Get pays (tickets
// when the player holds enough, else a video, else the short notice) and runs the reward; Close
// shrinks the body away and leaves the stack. Prefab fields: "m_Parent" (the body), "m_GetBtn",
// "m_CloseBtn" (object paths) and "m_ConsumeAdsTicketCount" (tickets instead of a video; 1).
class UIRewardOfferPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedGetBtn();
    void OnClickedCloseBtn();

protected:
    // What the reward does once paid for.
    virtual void OnVideoCallFunc() = 0;
    // The close button was pressed before any reward.
    virtual void OnDeclined() {}
    // Whether tickets are taken before the reward runs or after it.
    virtual TicketOrder Order() const { return TicketOrder::GrantFirst; }
    // Shrinks the body and closes the panel; once.
    void Close();

    engine::GameObject* m_Parent = nullptr;
    engine::GameObject* m_GetBtn = nullptr;
    engine::GameObject* m_CloseBtn = nullptr;
    std::int32_t m_ConsumeAdsTicketCount = 1;
    bool m_IsClosing = false;

private:
    std::string m_ParentPath;
    std::string m_GetBtnPath;
    std::string m_CloseBtnPath;
};
