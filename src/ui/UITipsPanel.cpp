/*
 * Runs the shortage dialog from request to close. ShowTips packs the arguments into a record and
 * has UIManager open it on the stack; Awake finds the children and connects the buttons, and Start
 * fills them from the record. Each button handler sets m_IsClosing, so one click wins, and then
 * closes the stack's top, which is this dialog. Configure has to run before Awake, which reads the
 * paths it stores.
 */
#include "ui/UITipsPanel.h"

#include "audio/AudioManager.h"
#include "data/DataFilePath.h"
#include "data/GameDefine.h"
#include "data/ToolHelper.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

using corvel::ui::manager::UIManager;

namespace {

// Gives null for an empty path, a missing child or a missing component alike, so each part of the
// dialog is optional and is tested before use.
template <typename T>
T* ComponentAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* object = path.empty() ? nullptr : root.FindChild(path);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

} // namespace

void UITipsPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = m_ParentPath.empty() ? nullptr : root.FindChild(m_ParentPath);
    m_DescribeText = ComponentAt<engine::ui::Text>(root, m_DescribeTextPath);
    m_OkBtn = ComponentAt<engine::ui::Button>(root, m_OkBtnPath);
    m_FreeBtn = ComponentAt<engine::ui::Button>(root, m_FreeBtnPath);
    m_GoBtn = ComponentAt<engine::ui::Button>(root, m_GoBtnPath);
    m_PropIcon = ComponentAt<engine::ui::Image>(root, m_PropIconPath);
    if (m_OkBtn != nullptr) {
        // Life() ties the listener to this panel, whose pointer the lambda captures.
        m_OkBtn->OnClick().AddListener([this] { OnClickedOkBtn(); }, Life());
    }
    if (m_FreeBtn != nullptr) {
        m_FreeBtn->OnClick().AddListener([this] { OnClickedFreeBtn(); }, Life());
    }
    if (m_GoBtn != nullptr) {
        m_GoBtn->OnClick().AddListener([this] { OnClickedGoBtn(); }, Life());
    }
}

void UITipsPanel::Start() {
    // The record is read here and not in Awake because the stack hands it over with Initialize
    // only after the panel object exists. The data is copied, so the handlers do not depend on the
    // record later.
    if (const auto* data = PanelAttr() ? PanelAttr()->DataAs<UICreateTipsData>() : nullptr) {
        m_TipsData = *data;
    } else {
        engine::LogWarning("the shortage dialog was opened without its tips data");
    }
    // The free button leads to the loan panel, so it is offered only when gold is what runs short.
    const bool goldShort = m_TipsData.PropId == static_cast<std::int32_t>(GameDefine::GameProp::GoldProp);
    if (m_FreeBtn != nullptr) {
        m_FreeBtn->Owner()->SetActive(goldShort);
    }
    // Without a go callback the button would have nothing to run, so it is hidden.
    if (m_GoBtn != nullptr) {
        m_GoBtn->Owner()->SetActive(static_cast<bool>(m_TipsData.GoFunc));
    }
    if (m_DescribeText != nullptr) {
        m_DescribeText->SetText(m_TipsData.Describe);
    }
    if (m_PropIcon != nullptr) {
        // Id 0 means no prop. Otherwise the id is the sprite's name: id 3 loads "3" from the
        // common atlas. A null sprite hides the icon object, so no blank image is left.
        auto sprite = m_TipsData.PropId != 0
                          ? ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common,
                                                           std::to_string(m_TipsData.PropId))
                          : nullptr;
        m_PropIcon->SetSprite(sprite);
        m_PropIcon->Owner()->SetActive(sprite != nullptr);
    }
    if (m_Parent != nullptr) {
        // Set to zero first so that the dialog grows from nothing; the tween starts from the
        // current scale.
        m_Parent->SetLocalScale(glm::vec3(0.0f));
        engine::Tween::Scale(m_Parent, 1.0f, 0.5f).SetEase(engine::Ease::OutBounce).SetUpdate(true);
    }
}

// Does nothing without a UIManager, and go is then never called. CallFunc is left unset, so the OK
// button of a dialog opened this way just closes it.
void UITipsPanel::ShowTips(std::int32_t propId, std::string describe, std::function<void()> go) {
    auto* manager = corvel::ui::manager::UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    UICreateTipsData tips;
    tips.PropId = propId;
    tips.Describe = std::move(describe);
    tips.GoFunc = std::move(go);
    manager->ShowPanelStack(std::make_shared<UITipsAttr>(std::move(tips)));
}

void UITipsPanel::OnClickedOkBtn() {
    if (m_IsClosing) {
        return;
    }
    // The dialog stays clickable during the half-second shrink. A second click would otherwise
    // close the stack twice and take the panel beneath along.
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    // Runs before the shrink, while this dialog is still on the stack; the id is passed as a
    // std::any holding an int32_t.
    if (m_TipsData.PropId != 0 && m_TipsData.CallFunc) {
        m_TipsData.CallFunc(std::any(m_TipsData.PropId));
    }
    // Captures nothing, so it does not need this panel's members when the tween ends, and it looks
    // the manager up afresh then.
    auto close = [] {
        if (UIManager* manager = UIManager::Instance()) {
            manager->ClosePanelStack();
        }
    };
    if (m_Parent == nullptr) {
        close();
        return;
    }
    engine::Tween::Scale(m_Parent, 0.0f, 0.5f)
        .SetEase(engine::Ease::InExpo)
        .SetUpdate(true)
        .SetOwner(this)
        .OnComplete(close);
}

void UITipsPanel::OnClickedFreeBtn() {
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        return;
    }
    // This panel is gone after the close: nothing of it is touched below.
    manager->ClosePanelStack();
    // The loan panel needs the top bar; without one, the click only closes the dialog.
    if (engine::GameObject* upBar = engine::GameObject::Find(UpBarPath)) {
        manager->ShowPanelStack(std::make_shared<UILoanAttr>(upBar));
    }
}

void UITipsPanel::OnClickedGoBtn() {
    if (m_IsClosing || !m_TipsData.GoFunc) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("click_button");
    // This panel is gone after the close: only the copy taken here is called.
    const std::function<void()> go = m_TipsData.GoFunc;
    if (UIManager* manager = UIManager::Instance()) {
        manager->ClosePanelStack();
    }
    // Called after the close, so a panel opened by go lands on top of the stack and is not the one
    // that gets closed. It runs even when there is no manager.
    go();
}

void UITipsPanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "parent", m_ParentPath);
    fields::Read(json, "describeText", m_DescribeTextPath);
    fields::Read(json, "okBtn", m_OkBtnPath);
    fields::Read(json, "freeBtn", m_FreeBtnPath);
    fields::Read(json, "goBtn", m_GoBtnPath);
    fields::Read(json, "propIcon", m_PropIconPath);
}
