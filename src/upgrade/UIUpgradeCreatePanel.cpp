/*
 * Runs the page shown while a module is being built. Init stores the part, draws the price and
 * subscribes to the module's build timer; each timer report then goes through UpdateBuildTime,
 * which redraws time, bar and gem price together. The buttons work through action objects made on
 * the spot from the module. A speed-up, by ticket or by video, ends in ShowTimeLeft, which redraws
 * without waiting for the next report.
 */
#include "upgrade/UIUpgradeCreatePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "core/TimeManager.h"
#include "data/AdjustKey.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "upgrade/UpgradeRules.h"

#include <algorithm>

namespace {

constexpr std::string_view Context = "construction page";

} // namespace

void UIUpgradeCreatePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Heading.Find(root, Context);
    m_GoldCount = engine::ComponentAt<engine::ui::Text>(root, m_GoldCountPath, Context);
    m_TimeText = engine::ComponentAt<engine::ui::Text>(root, m_TimeTextPath, Context);
    m_TimeProgress = engine::ComponentAt<engine::ui::Image>(root, m_TimeProgressPath, Context);
    m_VideoCountText = engine::ComponentAt<engine::ui::Text>(root, m_VideoCountTextPath, Context);
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_AdBtnPath, Context)) {
        // The lambda holds a bare this, so Life() goes with it to tie the listener to this
        // component's lifetime.
        button->OnClick().AddListener([this] { OnClickedAdBtn(); }, Life());
    }
    if (auto* button = engine::ComponentAt<engine::ui::Button>(root, m_QuickBtnPath, Context)) {
        button->OnClick().AddListener([this] { OnClickedQuickBtn(); }, Life());
    }
}

void UIUpgradeCreatePanel::Init(const AirportPartData& part) {
    m_PartData = part;
    m_Heading.Show(part.Module);
    UpdateGemsCount();
    TimeManager* timers = TimeManager::Instance();
    const std::string name = BuildTimerName(m_PartData.Module);
    // With no timer, or one that has run out, nothing is subscribed, and the time text and bar
    // keep their present look until a speed-up redraws them.
    if (timers != nullptr && timers->GetTimer(name) != nullptr && timers->GetTimer(name)->TimerTime > 0.0f) {
        timers->AddUpdate(name, TimerUpdate::Bound(this, [this](float time) { UpdateBuildTime(time); }));
        // Called after AddUpdate, so the page's callback is already registered when the timer is
        // updated.
        timers->UpdateTimer(name);
    }
    UpdateVideoCount();
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::speed_build_video_ad_imp);
}

void UIUpgradeCreatePanel::UpdateBuildTime(float time) {
    // Negative time becomes 0 and the cast drops the fraction: 59.9 shows as 59 seconds, -0.2 as
    // 0.
    const auto seconds = static_cast<std::int32_t>(std::max(time, 0.0f));
    if (m_TimeText != nullptr) {
        m_TimeText->SetText(GlobalData::GetGameTimeFormat(std::chrono::seconds(seconds)));
    }
    // The main part is the one being built, whichever part's tab the page was opened from.
    m_Progress = FinishWithGemsAction{m_PartData.Module}.Progress();
    if (m_TimeProgress != nullptr) {
        m_TimeProgress->SetFillAmount(m_Progress);
    }
    UpdateGemsCount();
}

void UIUpgradeCreatePanel::UpdateGemsCount() {
    // Stored even when there is no label, so CurGemsCount() reports the price either way.
    m_CurGemsCount = FinishWithGemsAction{m_PartData.Module}.GemsCount();
    if (m_GoldCount != nullptr) {
        m_GoldCount->SetText(ZstringHelper::FormatMoney(m_CurGemsCount));
    }
}

void UIUpgradeCreatePanel::UpdateVideoCount() {
    if (m_VideoCountText == nullptr) {
        return;
    }
    const std::int32_t times =
        GlobalData::Instance().RecordSave.GetBuildVideoTimes(ToInt(m_PartData.Module), 0, 0);
    m_VideoCountText->SetText(std::to_string(times) + "/" + std::to_string(GameDefine::UpgradeMaxVideoTimes));
    // Red once the maximum is reached: with a maximum of 4, a count of 3 stays white and 4 turns
    // red.
    m_VideoCountText->SetColor(times > GameDefine::UpgradeMaxVideoTimes - 1 ? engine::ui::Color(1, 0, 0, 1)
                                                                            : engine::ui::White);
}

void UIUpgradeCreatePanel::OnClickedQuickBtn() {
    AudioManager::PlaySound("click_button");
    const FinishWithGemsAction finish{m_PartData.Module};
    const ActionCheck check = finish.Check();
    // A shortage is the one refusal the player is told about here; the others are logged and end
    // the click.
    if (check.Refusal == ActionRefusal::NotEnoughProp) {
        upgrade::ShowShortageTips(ToInt(check.MissingProp));
        return;
    }
    if (!check.Ok()) {
        engine::LogWarning(engine::Concat("construction page: ", check.Reason));
        return;
    }
    AudioManager::PlaySound("building_complete");
    finish.Apply();
}

void UIUpgradeCreatePanel::OnClickedAdBtn() {
    AudioManager::PlaySound("click_button");
    GlobalData& data = GlobalData::Instance();
    const SpeedUpBuildAction withTicket{m_PartData.Module, true};
    const ActionCheck check = withTicket.Check();
    if (check.Refusal == ActionRefusal::AlreadyDone) {
        return;
    }
    // Of the refusals left here, a lacking prop alone lets the click go on, since a video can then
    // stand in for the ticket.
    if (!check.Ok() && check.Refusal != ActionRefusal::NotEnoughProp) {
        engine::LogWarning(engine::Concat("construction page: ", check.Reason));
        return;
    }
    if (check.Ok()) {
        withTicket.Apply();
        ShowTimeLeft();
    } else if (Platform::IsShowVideo()) {
        // The page may be gone when the video ends: the reward then finds nothing to speed up here.
        Platform::ShowVideo([this, life = Life()] {
            if (life.IsAlive()) {
                OnVideoCallFunc();
            }
        });
    } else {
        EventManager::Send(GameDefine::ShowShortTipsEvent);
    }
    // The ticket, video and notice branches all reach this count; the early returns above do not.
    data.AdjustSave.RepeatData(AdjustKey::speed_build_video_ad_click);
}

void UIUpgradeCreatePanel::OnVideoCallFunc() {
    // Applied without a Check beforehand: the construction may have moved on while the video
    // played, so the result of Apply decides whether there is anything to redraw.
    const ActionCheck check = SpeedUpBuildAction{m_PartData.Module}.Apply();
    if (!check.Ok()) {
        engine::LogWarning(engine::Concat("construction page: the video speeds nothing up: ", check.Reason));
        return;
    }
    ShowTimeLeft();
}

void UIUpgradeCreatePanel::ShowTimeLeft() {
    if (TimeManager* timers = TimeManager::Instance()) {
        // Feeds the timer's current time through the same path as a regular report, which keeps
        // time, bar and price in step.
        UpdateBuildTime(timers->GetTime(BuildTimerName(m_PartData.Module)));
    }
    UpdateVideoCount();
}

void UIUpgradeCreatePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    m_Heading.Configure(json);
    fields::Read(json, "goldCount", m_GoldCountPath);
    fields::Read(json, "timeText", m_TimeTextPath);
    fields::Read(json, "timeProgress", m_TimeProgressPath);
    fields::Read(json, "videoCountText", m_VideoCountTextPath);
    fields::Read(json, "adBtn", m_AdBtnPath);
    fields::Read(json, "quickBtn", m_QuickBtnPath);
}
