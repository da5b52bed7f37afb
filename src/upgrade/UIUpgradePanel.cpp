/*
 * Runs the upgrade panel from slide-in to slide-out. Start takes the part from the panel
 * attribute, FillPanel puts the page for the main part's state under m_Parent, and build events
 * fill it again. The close and go-now routes meet in ClosePanelMotion, which slides the frame out,
 * closes the panel and then calls AfterClose. Two shared values steer this: m_IsClosing blocks
 * taps and refills during the slide, and DemandGo in GlobalData carries the demanded module from
 * SetupDemand to AfterClose.
 */
#include "upgrade/UIUpgradePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "upgrade/UIUpgradePage.h"
#include "upgrade/UpgradeRules.h"

#include <memory>

namespace {

constexpr std::string_view Context = "upgrade panel";
using corvel::ui::manager::UIManager;
using GameDefine::AirportModule;
using GameDefine::AirportModuleState;
using GameDefine::GameProp;

// Skips a button that was not found. The life token goes with the listener because the callbacks
// hold a bare this.
void Listen(engine::ui::Button* button, std::function<void()> onClick, const engine::LifeToken& life) {
    if (button != nullptr) {
        button->OnClick().AddListener(std::move(onClick), life);
    }
}

} // namespace

void UIUpgradePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_TitleText = engine::ComponentAt<engine::ui::Text>(root, m_TitleTextPath, Context);
    m_Demand = engine::ObjectAt(root, m_DemandPath, Context);
    m_DemandGrade = engine::ComponentAt<engine::ui::Text>(root, m_DemandGradePath, Context);
    Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_GoNowBtnPath, Context),
        [this] { OnClickedGoNowBtn(); }, Life());
    Listen(
        engine::ComponentAt<engine::ui::Button>(root, m_CloseBtnPath, Context),
        [this] { OnClickedCloseBtn(); }, Life());
    // The event manager is handed a bare this, so each Add here needs its matching Remove in
    // OnDestroy; extend both together.
    EventManager::Add(GameDefine::ModuleBuildStartEvent, this, &UIUpgradePanel::OnModuleBuildChange);
    EventManager::Add(GameDefine::ModuleBuildDestroyEvent, this, &UIUpgradePanel::OnModuleBuildChange);
    EventManager::Add(GameDefine::UpgradeUISelectChangeEvent, this, &UIUpgradePanel::OnUpgradeUISelectChange);
    EventManager::Add(GameDefine::CloseUpgradeTips, this, &UIUpgradePanel::OnCloseUpgradeTips);
    EventManager::Add(GameDefine::UpgradeGoToDemandEvent, this, &UIUpgradePanel::OnUpgradeGoToDemand);
}

void UIUpgradePanel::OnDestroy() {
    EventManager::Remove(GameDefine::ModuleBuildStartEvent, this, &UIUpgradePanel::OnModuleBuildChange);
    EventManager::Remove(GameDefine::ModuleBuildDestroyEvent, this, &UIUpgradePanel::OnModuleBuildChange);
    EventManager::Remove(GameDefine::UpgradeUISelectChangeEvent, this,
                         &UIUpgradePanel::OnUpgradeUISelectChange);
    EventManager::Remove(GameDefine::CloseUpgradeTips, this, &UIUpgradePanel::OnCloseUpgradeTips);
    EventManager::Remove(GameDefine::UpgradeGoToDemandEvent, this, &UIUpgradePanel::OnUpgradeGoToDemand);
}

// The distance the frame travels in both slides, taken from the panel's own height: 1920 gives
// 960.
float UIUpgradePanel::HalfScreenHeight() const {
    return engine::ui::RectOf(*Owner()).Size().y * 0.5f;
}

void UIUpgradePanel::Start() {
    // Null when there is no attribute or it yields no part. The panel then asks to be closed at
    // once, without a slide and without AfterClose.
    const auto* part = PanelAttr() ? PanelAttr()->DataAs<AirportPartData>() : nullptr;
    if (part == nullptr) {
        engine::LogWarning("the upgrade panel was opened without the part to show");
        if (auto* manager = UIManager::Instance(); manager != nullptr && PanelAttr()) {
            manager->ClosePanel(PanelAttr().get());
        }
        return;
    }
    m_PartData = *part;
    FillPanel();
    if (m_Parent == nullptr) {
        return;
    }
    // Where the anchors put the frame: the canvas has not laid it out yet in the frame it opens.
    engine::ui::RectOf(*m_Parent).SyncLocalPosition();
    // The resting place is saved before the frame is moved down, since the tween needs it as its
    // target. With a half height of 960 and a rest at y 0, the frame starts at -960 and ends at 0.
    m_ParentPosition = m_Parent->LocalPosition();
    m_Parent->SetLocalPosition(m_ParentPosition - glm::vec3(0.0f, HalfScreenHeight(), 0.0f));
    engine::Tween::LocalMove(m_Parent, m_ParentPosition, SlideSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .OnComplete([this] {
            // The banner grows once the frame has arrived. The state is read afresh because a
            // construction may have started or ended during the slide.
            if (m_Demand != nullptr && !m_IsClosing &&
                upgrade::MainPartState(m_PartData.Module) == AirportModuleState::Upgrade) {
                engine::Tween::Scale(m_Demand, 1.0f, BannerSeconds)
                    .SetEase(engine::Ease::OutExpo)
                    .SetUpdate(true);
            }
        });
}

void UIUpgradePanel::FillPanel() {
    const AirportModuleState state = upgrade::MainPartState(m_PartData.Module);
    // Build events run this again on an open panel, so the old page goes first. Both pointers are
    // cleared with it, as m_Page points into that object and there may be no new page to replace
    // it.
    if (m_PageObject != nullptr) {
        engine::GameObject::Destroy(m_PageObject);
        m_PageObject = nullptr;
        m_Page = nullptr;
    }
    // The numeric value of the state picks the page, so the order of PagePaths has to follow the
    // enum. A value past the end gets no page and no warning.
    const auto index = static_cast<std::size_t>(state);
    if (index < PagePaths.size() && m_Parent != nullptr) {
        m_PageObject = engine::Prefab::Instantiate(PagePaths[index], m_Parent);
        m_Page = m_PageObject != nullptr ? m_PageObject->GetComponent<UIUpgradePage>() : nullptr;
        if (m_Page != nullptr) {
            m_Page->Init(m_PartData);
        } else {
            engine::LogWarning(
                engine::Concat("upgrade panel: the page ", PagePaths[index], " cannot be shown"));
        }
    }
    if (state == AirportModuleState::Upgrade) {
        SetupDemand(m_PartData);
    } else if (m_Demand != nullptr) {
        m_Demand->SetActive(false);
    }
    // Scale 0 keeps even an active banner out of sight until the slide-in completes or a selection
    // change makes it grow.
    if (m_Demand != nullptr) {
        m_Demand->SetLocalScale(glm::vec3(0.0f));
    }
    if (m_TitleText != nullptr) {
        const auto& config = GlobalData::Instance().UpgradeConfig;
        m_TitleText->SetText(GlobalData::GetLanguage(config.GetTitle(ToInt(m_PartData.Module))));
    }
}

// Shows or hides the banner for a part and returns true when there is an unmet demand to show. The
// banner's scale is left to the callers.
bool UIUpgradePanel::SetupDemand(const AirportPartData& part) {
    const std::optional<upgrade::Demand> demand = upgrade::UnmetDemand(part);
    if (m_Demand != nullptr) {
        m_Demand->SetActive(demand.has_value());
    }
    if (!demand) {
        return false;
    }
    // Stored before the label is tested, so the go-now route has its target even when there is no
    // text to fill.
    GlobalData::Instance().DemandGo = demand->Module;
    if (m_DemandGrade != nullptr) {
        m_DemandGrade->SetText(upgrade::DemandText(*demand));
    }
    return true;
}

void UIUpgradePanel::OnModuleBuildChange(const std::any&) {
    // Without its part the panel has nothing valid in m_PartData, so a build event must not fill
    // it.
    if (!m_IsClosing && PanelAttr() && PanelAttr()->DataAs<AirportPartData>() != nullptr) {
        FillPanel();
    }
}

void UIUpgradePanel::OnUpgradeUISelectChange(const std::any& arg) {
    const auto* part = std::any_cast<AirportPartData>(&arg);
    // The order of the tests matters: SetupDemand changes the banner and DemandGo, so it runs only
    // for a real part on a panel that is not closing. When it returns false the banner is hidden
    // and needs no animation.
    if (part == nullptr || m_IsClosing || !SetupDemand(*part) || m_Demand == nullptr) {
        return;
    }
    // After two quick selections the earlier bounce may still be running and would compete with
    // the new one for the scale.
    engine::Tween::KillAll(m_Demand);
    // The banner overshoots to 1.1 and settles at 1.0, taking twice BannerSeconds in all.
    engine::TweenSequence::Create()
        .Append(engine::Tween::Scale(m_Demand, 1.1f, BannerSeconds))
        .Append(engine::Tween::Scale(m_Demand, 1.0f, BannerSeconds))
        .SetTarget(m_Demand)
        .SetUpdate(true);
}

// Closes with the slide alone: the sound, the camera event and the save belong to the close
// button.
void UIUpgradePanel::OnCloseUpgradeTips(const std::any&) {
    ClosePanelMotion();
}

void UIUpgradePanel::OnUpgradeGoToDemand(const std::any&) {
    OnClickedGoNowBtn();
}

void UIUpgradePanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    ClosePanelMotion();
    // Sent as the slide starts, not when it ends. The go-now route sends the same event with false
    // from AfterClose instead.
    EventManager::Send(GameDefine::CameraMoveResetEvent, std::any(true));
    GlobalData::Instance().RecordSave.Save();
}

void UIUpgradePanel::OnClickedGoNowBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    // Has to be set before ClosePanelMotion, which copies it for the closing callback.
    m_ClickedGONow = true;
    ClosePanelMotion();
}

void UIUpgradePanel::ClosePanelMotion() {
    if (m_IsClosing) {
        return;
    }
    // Set before any tween starts, so a second request during the slide cannot close the panel
    // twice.
    m_IsClosing = true;
    const bool goNow = m_ClickedGONow;
    auto close = [this, goNow] {
        const corvel::ui::manager::UIAttrPtr attr = PanelAttr();
        if (auto* manager = UIManager::Instance(); manager != nullptr && attr) {
            // The panel is gone after this call: only the copies taken above are used.
            manager->ClosePanel(attr.get());
        }
        AfterClose(goNow);
    };
    if (m_Demand != nullptr) {
        engine::Tween::KillAll(m_Demand);
        engine::Tween::Scale(m_Demand, 0.0f, BannerSeconds).SetEase(engine::Ease::OutExpo).SetUpdate(true);
    }
    // With no frame to slide, the panel closes at once and the banner's shrinking is not waited
    // for.
    if (m_Parent == nullptr) {
        close();
        return;
    }
    // Ends a slide-in still under way. The slide-out then starts from where the frame is: caught
    // at y -300 with a half height of 960, it heads for -1260.
    engine::Tween::KillAll(m_Parent);
    engine::Tween::LocalMove(m_Parent, m_Parent->LocalPosition() - glm::vec3(0.0f, HalfScreenHeight(), 0.0f),
                             SlideSeconds)
        .SetEase(engine::Ease::OutExpo)
        .SetUpdate(true)
        .OnComplete(close);
}

// Runs once the panel has been closed, so it works from its argument and the global objects and
// must not read instance fields.
void UIUpgradePanel::AfterClose(bool goNow) {
    GlobalData& data = GlobalData::Instance();
    if (goNow) {
        EventManager::Send(GameDefine::CameraMoveResetEvent, std::any(false));
        EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(AirportPartData{data.DemandGo, 0, 0}));
        // Cleared after the event has been sent with it, so one demand is followed once.
        data.DemandGo = AirportModule::NullModule;
        return;
    }
    RecordSaveData& save = data.RecordSave;
    // All the conditions must hold together. Spare power is the added total minus the used total:
    // 50 added and 30 used leave 20 to compare with HintSparePower.
    const bool hint =
        !save.GetLineLockState(2) && save.GetGamePropCount(GameProp::GoldProp) >= Decimal(HintGold) &&
        save.GetGamePropCount(GameProp::AirportGrade) >= Decimal(HintGrade) && !data.IsGuide &&
        save.GetGamePropCount(GameProp::PowerAddProp) - save.GetGamePropCount(GameProp::PowerSubProp) >=
            Decimal(HintSparePower);
    if (!hint) {
        return;
    }
    // A main airport part at level 0 or 1 gets the first step, one at level 2 or above the second.
    const std::int32_t step =
        upgrade::MainPartLevel(AirportModule::AirportModule) < 2 ? HintStepBeforeAirportLevel2 : HintStep;
    if (auto* manager = UIManager::Instance()) {
        manager->ShowPanel(std::make_shared<UIGuideAttr>(step));
    }
}

// Stores paths only; Awake resolves them, so this has to run first.
void UIUpgradePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "titleText", m_TitleTextPath);
    fields::Read(json, "demand", m_DemandPath);
    fields::Read(json, "demandGrade", m_DemandGradePath);
    fields::Read(json, "goNowBtn", m_GoNowBtnPath);
    fields::Read(json, "closeBtn", m_CloseBtnPath);
}
