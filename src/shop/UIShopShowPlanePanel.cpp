/*
 * Presents a plane the player has just received and offers a quick way to open another chest.
 * Start takes the plane id from the panel data, asks for the 3D model, fills in the texts and
 * works out which quick buttons to show. The three buttons share Leave, which closes the panel
 * once, and then differ in what follows: the next reveal or a package offer, a video event, or a
 * key event. m_IsClosing stops further clicks after the first one that leaves, and m_ChestValue,
 * m_Key and m_KeyCount carry the offer from Start to the key click.
 */
#include "shop/UIShopShowPlanePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/AdjustKey.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "shop/ChestActions.h"
#include "ui/PanelBody.h"
#include "ui/PlaneDisplay.h"
#include "ui/UI3DPlaneData.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"
#include "ui/UIPlaneIconItem.h"
#include "ui/WidgetShow.h"

#include <memory>

using corvel::ui::manager::UIManager;
using GameDefine::GameProp;
using widgetshow::SetShown;
using widgetshow::SetText;

namespace {

constexpr std::string_view Context = "plane reveal";

// Grades 1 and 2 have sounds of their own; any other number, known or not, falls back to the
// normal one.
std::string_view GradeSound(std::int32_t grade) {
    switch (grade) {
    case 2:
        return "rare_fly";
    case 1:
        return "epic_fly";
    default:
        return "normal_fly";
    }
}

} // namespace

void UIShopShowPlanePanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_PlaneItem", m_PlaneItemPath);
    f::Read(fields, "m_PlaneName", m_PlaneNamePath);
    f::Read(fields, "m_PlaneMasteryImg", m_PlaneMasteryImgPath);
    f::Read(fields, "m_PlaneMastery", m_PlaneMasteryPath);
    f::Read(fields, "m_PlaneDescribe", m_PlaneDescribePath);
    f::Read(fields, "m_VideoBtn", m_VideoBtnPath);
    f::Read(fields, "m_KeyBtn", m_KeyBtnPath);
    f::Read(fields, "m_KeyIcon", m_KeyIconPath);
    f::Read(fields, "m_OkBtn", m_OkBtnPath);
    f::Read(fields, "m_Parent", m_ParentPath);
}

void UIShopShowPlanePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_ParentPath, Context);
    m_PlaneItem = engine::ComponentAt<UIPlaneIconItem>(root, m_PlaneItemPath, Context);
    m_PlaneName = engine::ComponentAt<engine::ui::Text>(root, m_PlaneNamePath, Context);
    m_PlaneMasteryImg = engine::ComponentAt<engine::ui::Image>(root, m_PlaneMasteryImgPath, Context);
    m_PlaneMastery = engine::ComponentAt<engine::ui::Text>(root, m_PlaneMasteryPath, Context);
    m_PlaneDescribe = engine::ComponentAt<engine::ui::Text>(root, m_PlaneDescribePath, Context);
    m_VideoBtn = engine::ObjectAt(root, m_VideoBtnPath, Context);
    m_KeyBtn = engine::ObjectAt(root, m_KeyBtnPath, Context);
    m_KeyIcon = engine::ComponentAt<engine::ui::Image>(root, m_KeyIconPath, Context);
    // Hooks one button to one handler. A button that is not found is skipped and the others still
    // work. The listener copies the handler pointer, because the parameter is gone once this
    // helper returns.
    const auto listen = [this, &root](const std::string& path, void (UIShopShowPlanePanel::*handler)()) {
        if (auto* button = engine::ComponentAt<engine::ui::Button>(root, path, Context)) {
            button->OnClick().AddListener([this, handler] { (this->*handler)(); }, Life());
        }
    };
    listen(m_OkBtnPath, &UIShopShowPlanePanel::OnClickedOkBtn);
    listen(m_VideoBtnPath, &UIShopShowPlanePanel::OnClickedVideoBtn);
    listen(m_KeyBtnPath, &UIShopShowPlanePanel::OnClickedKeyBtn);
}

void UIShopShowPlanePanel::Start() {
    // Without panel data m_PlaneId keeps the value it had.
    if (const auto* plane = PanelAttr() ? PanelAttr()->DataAs<std::int32_t>() : nullptr) {
        m_PlaneId = *plane;
    }
    // Sent before the table lookup, so the 3D view is asked for even when ShowPlane finds no row.
    EventManager::Send(GameDefine::UIShow3DPlaneEvent, UI3DPlaneData{m_PlaneId, UI3DPlaneData::ShopReveal});
    ShowPlane();
    ShowQuickOpen();
    Platform::ShowBanner(true);
    panelbody::BounceIn(m_Parent);
}

void UIShopShowPlanePanel::ShowPlane() {
    const auto* plane = GlobalData::Instance().PlaneConfig.GetData(m_PlaneId);
    // Leaves the texts as they are; Start still goes on to the quick buttons, and the OK button
    // hooked in Awake can still close the panel.
    if (plane == nullptr) {
        engine::LogWarning("plane reveal: plane " + std::to_string(m_PlaneId) + " is not in the plane table");
        return;
    }
    AudioManager::PlaySound(GradeSound(plane->PlaneGrade));
    if (m_PlaneItem != nullptr) {
        m_PlaneItem->Init(m_PlaneId, plane->PlaneGrade);
    }
    planedisplay::ShowPlaneName(m_PlaneName, m_PlaneId);
    // One number names both the picture and the text: mastery 3 uses the sprite "3_1" and the text
    // "Mastery_3".
    const std::string mastery = std::to_string(plane->PlaneMastery);
    planedisplay::SetPlaneSprite(m_PlaneMasteryImg, mastery + "_1");
    SetText(m_PlaneMastery, GlobalData::GetLanguage("Mastery_" + mastery));
    SetText(m_PlaneDescribe, GlobalData::GetLanguage(plane->PlaneDescribe));
}

void UIShopShowPlanePanel::ShowQuickOpen() {
    GlobalData& data = GlobalData::Instance();
    // Copied before the shared value is reset below, because the key button needs the chest number
    // later.
    m_ChestValue = data.ShopChestValue;
    const QuickOpenOffer offer = QuickOpenAfter(m_ChestValue);
    // The offer is for the chest just opened; a reveal reached any other way offers nothing.
    data.ShopChestValue = -1;
    // Kept for OnClickedKeyBtn, which checks the keys again when the click comes.
    m_Key = offer.Key;
    m_KeyCount = offer.KeysHeld;
    const bool keyOffered = offer.Key != GameProp::NullProp;
    SetShown(m_KeyBtn, keyOffered);
    SetShown(m_VideoBtn, offer.Video);
    if (keyOffered && m_KeyIcon != nullptr) {
        m_KeyIcon->SetSprite(
            ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common, std::to_string(ToInt(m_Key))));
    }
    // Counts an offer of the video, once per reveal, as this runs from Start; the click is counted
    // separately in OnClickedVideoBtn.
    if (offer.Video) {
        data.AdjustSave.RepeatData(AdjustKey::free_plane_video_ad_imp);
    }
}

// Closes the panel and undoes what Start set up outside it, the banner and the 3D plane. Returns
// false, doing nothing, if the panel is already closing.
bool UIShopShowPlanePanel::Leave() {
    if (m_IsClosing) {
        return false;
    }
    m_IsClosing = true;
    Platform::ShowBanner(false);
    UIManager::Instance()->ClosePanel(PanelAttr().get());
    EventManager::Send(GameDefine::UIHide3DPlaneEvent);
    return true;
}

void UIShopShowPlanePanel::OnClickedOkBtn() {
    // Leave has the same guard, but by then the sound would have played again and the follow-up
    // would still run.
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    Leave();
    const AfterReveal next = WhatFollowsReveal();
    // A further plane comes before the package offer, so at most one panel is opened here. The
    // value 0 means that no plane is waiting.
    if (next.NextPlane != 0) {
        UIManager::Instance()->ShowPanel(std::make_shared<UIShopShowPlaneAttr>(next.NextPlane));
    } else if (next.OfferPlanePackage) {
        UIManager::Instance()->ShowPanel(std::make_shared<UIPlanePackageAttr>());
    }
}

void UIShopShowPlanePanel::OnClickedVideoBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Counted on the click, before the video event is sent, so it says nothing about whether a
    // video was watched.
    GlobalData::Instance().AdjustSave.RepeatData(AdjustKey::free_plane_video_ad_click);
    Leave();
    EventManager::Send(GameDefine::ShopFreeChestTimerChange);
    // The event names BasicsChest, whichever chest led to this reveal.
    EventManager::Send(GameDefine::ShopChestQuickVideo, std::any(ToInt(GameDefine::ShopChest::BasicsChest)));
}

void UIShopShowPlanePanel::OnClickedKeyBtn() {
    if (m_IsClosing) {
        return;
    }
    // Played before the key check, so a click that comes to nothing is still heard and the panel
    // stays open.
    AudioManager::PlaySound("click_button");
    // The keys may have gone since the offer was made; then the button does nothing.
    if (m_Key == GameProp::NullProp ||
        GlobalData::Instance().RecordSave.GetGamePropCount(m_Key) < Decimal(m_KeyCount)) {
        return;
    }
    // The panel is closed before the event goes out, because the item that answers may reveal
    // another plane.
    Leave();
    // Named by chest, not key: only the item selling that chest opens one.
    EventManager::Send(GameDefine::ShopChestQuickKey, std::any(m_ChestValue));
}
