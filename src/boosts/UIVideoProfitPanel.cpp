/*
 * Runs the profit boost panel on two countdowns kept in the save: the boost's end time and the
 * reset time of the reward ladder. Configure stores object paths, Awake turns them into pointers,
 * and Start joins both countdowns to the display. A paid Get press reaches OnAdsProfitTimeVideo,
 * which extends the boost, climbs a step and refreshes everything from the save. RefreshLadder is
 * also where the gems are paid, so any path that calls it can trigger the payout. The panel
 * creates the reset timer itself but only attaches to a boost timer that already exists.
 */
#include "boosts/UIVideoProfitPanel.h"

#include "audio/AudioManager.h"
#include "boosts/BoostPanelBody.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "data/AdjustKey.h"
#include "data/GameDefine.h"
#include "data/ToolHelper.h"
#include "engine/Clock.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/RewardRequest.h"
#include "ui/FlyReward.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIManager.h"

#include <any>
#include <chrono>

using corvel::ui::manager::UIManager;
using GameDefine::GameProp;

namespace {

constexpr std::string_view Context = "UIVideoProfitPanel";
// The define is in minutes. With the two-hour limit this is 7200 seconds, and it serves both as
// the cap on the boost and as the full length of the progress image.
constexpr float MaxBoostSeconds = GameDefine::MaxAdsProfitTime * 60.0f;

// The cast drops the fraction, so 59.9 seconds is shown as 59.
std::string TimeText(float seconds) {
    return GlobalData::GetGameTimeFormat(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
}

} // namespace

void UIVideoProfitPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_GetBtn", m_Paths.GetBtn);
    f::Read(fields, "m_CloseBtn", m_Paths.CloseBtn);
    f::Read(fields, "m_AdsProfitTimeText", m_Paths.AdsProfitTimeText);
    f::Read(fields, "m_AdsProfitTimeImg", m_Paths.AdsProfitTimeImg);
    f::Read(fields, "m_AdsTimesImg", m_Paths.AdsTimesImg);
    f::Read(fields, "m_AdsTimesRewardImg", m_Paths.AdsTimesRewardImg);
    f::Read(fields, "m_AdsRewardResetTimeText", m_Paths.AdsRewardResetTimeText);
    f::Read(fields, "RewardTips", m_Paths.RewardTips);
    f::Read(fields, "m_RewardIconPosition", m_Paths.RewardIconPosition);
    f::Read(fields, "m_AdsTicketCount", m_AdsTicketCount);
    f::Read(fields, "m_AdsTimesRewardGemsCount", m_AdsTimesRewardGemsCount);
}

void UIVideoProfitPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_Paths.Parent, Context);
    m_AdsProfitTimeText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.AdsProfitTimeText, Context);
    m_AdsProfitTimeImg = engine::ComponentAt<engine::ui::Image>(root, m_Paths.AdsProfitTimeImg, Context);
    for (const std::string& path : m_Paths.AdsTimesImg) {
        // Images that are not found are left out, so RefreshLadder can use each entry unchecked.
        // The order of the paths is the order of the steps.
        if (auto* step = engine::ComponentAt<engine::ui::Image>(root, path, Context)) {
            m_AdsTimesImg.push_back(step);
        }
    }
    m_AdsTimesRewardImg = engine::ObjectAt(root, m_Paths.AdsTimesRewardImg, Context);
    m_AdsRewardResetTimeText =
        engine::ComponentAt<engine::ui::Text>(root, m_Paths.AdsRewardResetTimeText, Context);
    m_RewardTips = engine::ObjectAt(root, m_Paths.RewardTips, Context);
    m_RewardIconPosition = engine::ObjectAt(root, m_Paths.RewardIconPosition, Context);
    if (auto* get = engine::ComponentAt<engine::ui::Button>(root, m_Paths.GetBtn, Context)) {
        get->OnClick().AddListener([this] { OnClickedGetBtn(); }, Life());
    }
    if (auto* close = engine::ComponentAt<engine::ui::Button>(root, m_Paths.CloseBtn, Context)) {
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIVideoProfitPanel::Start() {
    // Must be set before StartCycle, which can pay the gems through RefreshLadder and hands this
    // list to FlyReward. Without panel data it stays null.
    if (const auto* list = PanelAttr() ? PanelAttr()->DataAs<UIFlyPropList*>() : nullptr) {
        m_FlyPropList = *list;
    }
    AttachCountdown();
    StartCycle();
    boosts::ShowBody(m_Parent);
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::boost_profits_video_ad_imp);
}

void UIVideoProfitPanel::AttachCountdown() {
    TimeManager* timers = TimeManager::Instance();
    // No timer means no boost is running. Clearing the saved end to 0 makes the next video count
    // from the present moment.
    if (timers == nullptr || timers->GetTimer(GameDefine::AdsProfitTimer) == nullptr) {
        GlobalData::Instance().RecordSave.SetAdsProfitTime(0);
        ShowBoostTime(0.0f);
        return;
    }
    timers->AddUpdate(GameDefine::AdsProfitTimer,
                      TimerUpdate::Bound(this, [this](float time) { ShowBoostTime(time); }));
    timers->AddFinish(GameDefine::AdsProfitTimer, TimerFinish::Bound(this, [this] {
                          GlobalData::Instance().RecordSave.SetAdsProfitTime(0);
                          ShowBoostTime(0.0f);
                      }));
    timers->UpdateTimer(GameDefine::AdsProfitTimer);
}

void UIVideoProfitPanel::ShowBoostTime(float seconds) {
    if (m_AdsProfitTimeText != nullptr) {
        m_AdsProfitTimeText->SetText(TimeText(seconds));
    }
    if (m_AdsProfitTimeImg != nullptr) {
        // Fraction of the longest possible boost: 3600 seconds left of 7200 fills half the image.
        m_AdsProfitTimeImg->SetFillAmount(seconds / MaxBoostSeconds);
    }
}

void UIVideoProfitPanel::StartCycle() {
    const std::int64_t resetTime = GlobalData::Instance().RecordSave.GetAdsProfitResetTime();
    // A saved reset time of 0 means no cycle has begun; it gives 0 seconds left and so takes the
    // reset branch below.
    const std::int32_t secondsLeft =
        resetTime > 0 ? ToolHelper::GetTimeDifference(engine::Ticks(resetTime)) : 0;
    // A cycle that ran out while the game was closed is reset now, before anything shows it running.
    if (secondsLeft <= 0) {
        ResetCycle();
        return;
    }
    if (TimeManager* timers = TimeManager::Instance()) {
        auto show = [this](float time) {
            if (m_AdsRewardResetTimeText != nullptr) {
                m_AdsRewardResetTimeText->SetText(TimeText(time));
            }
        };
        timers->AddTimer(GameDefine::AdsProfitResetTimer, static_cast<float>(secondsLeft),
                         TimerFinish::Bound(this, [this] { ResetCycle(); }), TimerUpdate::Bound(this, show));
    }
    // The text's parent is switched, not the text alone, so whatever surrounds the countdown goes
    // with it. The tips are its opposite: they show only while no cycle runs.
    if (m_AdsRewardResetTimeText != nullptr && m_AdsRewardResetTimeText->Owner()->Parent() != nullptr) {
        m_AdsRewardResetTimeText->Owner()->Parent()->SetActive(true);
    }
    if (m_RewardTips != nullptr) {
        m_RewardTips->SetActive(false);
    }
    RefreshLadder();
}

void UIVideoProfitPanel::ResetCycle() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // All three values are cleared before RefreshLadder runs. If the reward state were false while
    // the count still stood at the last step, the refresh would pay the gems again.
    save.SetAdsRewardState(false);
    save.SetAdsProfitResetTime(0);
    save.SetAdsRewardTimes(0);
    if (m_AdsRewardResetTimeText != nullptr) {
        m_AdsRewardResetTimeText->SetText(TimeText(0.0f));
        if (m_AdsRewardResetTimeText->Owner()->Parent() != nullptr) {
            m_AdsRewardResetTimeText->Owner()->Parent()->SetActive(false);
        }
    }
    RefreshLadder();
    if (m_RewardTips != nullptr) {
        m_RewardTips->SetActive(true);
    }
}

void UIVideoProfitPanel::RefreshLadder() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const std::int32_t count = save.GetAdsRewardTimes();
    for (std::size_t i = 0; i < m_AdsTimesImg.size(); ++i) {
        // Steps already climbed keep their colour: with a count of 2, images 0 and 1 are coloured
        // and the rest are gray.
        m_AdsTimesImg[i]->SetGray(static_cast<std::int32_t>(i) >= count);
    }
    // The saved reward state limits the gems to one payment per cycle. If the flight cannot start,
    // the state stays false and a later refresh tries again.
    if (count >= GameDefine::MaxAdsProfitStep && !save.GetAdsRewardState() &&
        m_RewardIconPosition != nullptr) {
        const std::int32_t gems = ToInt(GameProp::GemstoneProp);
        // The reward is taken only once the gems can fly to their counter.
        if (FlyReward(*Owner(), *m_RewardIconPosition, m_FlyPropList, gems, m_AdsTimesRewardGemsCount, {})) {
            save.SetAdsRewardState(true);
            save.AddGamePropCount(GameProp::GemstoneProp, Decimal(m_AdsTimesRewardGemsCount));
            // Sent after the gems are added, so listeners that read the count get the new total.
            EventManager::Send(GameDefine::UpdateGamePropCountEvent, std::any(GameProp::GemstoneProp));
        }
    }
    if (m_AdsTimesRewardImg != nullptr) {
        // Read again after the payout above, so the reward image appears in the same refresh that
        // pays.
        m_AdsTimesRewardImg->SetActive(save.GetAdsRewardState());
    }
}

void UIVideoProfitPanel::OnClickedGetBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // A video can end after the panel is gone, so the captured life token is checked before the
    // panel is touched.
    const RewardPath path = RequestReward(m_AdsTicketCount, [life = Life(), this] {
        if (life.IsAlive()) {
            OnAdsProfitTimeVideo();
        }
    });
    // The ad click is counted for each outcome except payment with tickets.
    if (path != RewardPath::Tickets) {
        GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::boost_profits_video_ad_click);
    }
}

void UIVideoProfitPanel::OnAdsProfitTimeVideo() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const engine::Ticks now = engine::Clock().Now();
    const engine::Ticks boostEnd = save.GetAdsProfitTime();
    // Time is added to the saved end, so boosts stack: with 50 minutes left a video makes it 70.
    // This relies on AttachCountdown setting the end to 0 once the boost is over; otherwise the 20
    // minutes would be added to a past time.
    engine::Ticks end = (boostEnd != 0 ? boostEnd : now) + VideoSeconds * engine::TicksPerSecond;
    const engine::Ticks latest = now + static_cast<engine::Ticks>(MaxBoostSeconds) * engine::TicksPerSecond;
    // With 110 minutes left, 20 more would make 130, so the end is cut to 120 minutes from now.
    if (end > latest) {
        end = latest;
    }
    // Only the first step of a cycle sets the reset time; later videos do not prolong it. The time
    // must be saved before StartCycle, which would otherwise find none and reset the step just
    // added.
    if (save.AddAdsRewardTimes(1) == 1) {
        save.SetAdsProfitResetTime(now + GameDefine::AdsProfitResetTime * engine::TicksPerSecond);
        StartCycle();
    }
    save.SetAdsProfitTime(end);
    EventManager::Send(GameDefine::AdsProfitUpdateEvent);
    // The boost timer has to exist by now, because AttachCountdown clears the end saved above when
    // it finds none.
    AttachCountdown();
    RefreshLadder();
}

void UIVideoProfitPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    // Never set back, so further presses of Close or Get do nothing while the body shrinks.
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    // The callback keeps its own copy of the panel's attribute and does not use the panel itself
    // when the animation ends.
    boosts::HideBody(m_Parent, *this, [attr = PanelAttr()] {
        if (UIManager* manager = UIManager::Instance()) {
            manager->ClosePanel(attr.get());
        }
    });
}
