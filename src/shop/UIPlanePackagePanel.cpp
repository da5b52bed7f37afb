/*
 * Sells the plane package and leads from the offer to the reveal of its planes. The pay button
 * hands the purchase to the store, whose callback grants the planes and then closes the panel; the
 * close button reaches the same Close. Close looks at the reveal queue only once the body has
 * shrunk, so planes granted by then are shown whichever button started it.
 */
#include "shop/UIPlanePackagePanel.h"

#include "audio/AudioManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "shop/ChestActions.h"
#include "ui/PanelBody.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

using corvel::ui::manager::UIManager;

void UIPlanePackagePanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_ParentPath);
    f::Read(fields, "m_PayBtn", m_PayBtnPath);
    f::Read(fields, "m_CloseBtn", m_CloseBtnPath);
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
}

void UIPlanePackagePanel::Awake() {
    m_Parent = engine::ObjectAt(*Owner(), m_ParentPath, "plane package panel");
    if (auto* pay = engine::ComponentAt<engine::ui::Button>(*Owner(), m_PayBtnPath, "plane package panel")) {
        pay->OnClick().AddListener([this] { OnClickedPayBtn(); }, Life());
    }
    if (auto* close =
            engine::ComponentAt<engine::ui::Button>(*Owner(), m_CloseBtnPath, "plane package panel")) {
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIPlanePackagePanel::Start() {
    panelbody::BounceIn(m_Parent);
}

// A click during the closing animation is ignored, so no new payment starts from a panel that is
// going away.
void UIPlanePackagePanel::OnClickedPayBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Paid is paid: the planes are granted even if the panel is gone when the store answers; they
    // then wait in the queue for the next reveal.
    Platform::Pay(m_PurchaseId, [life = Life(), this](const std::string&) {
        GrantPlanePackage();
        // The grant above needs nothing from the panel, but Close does, so it runs only while the
        // panel lives.
        if (life.IsAlive()) {
            Close();
        }
    });
}

void UIPlanePackagePanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    AudioManager::PlaySound("close_ui");
    Close();
}

void UIPlanePackagePanel::Close() {
    // Checked here as well as in the click handlers, because the store may answer after the player
    // has already started closing.
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    panelbody::ShrinkAway(m_Parent, *this, [this] {
        // Plane id 0 means the queue is empty, and the panel then closes without a reveal.
        if (const std::int32_t plane = NextPlanePackageReveal(); plane != 0) {
            UIManager::Instance()->ShowPanel(std::make_shared<UIShopShowPlaneAttr>(plane));
        }
        UIManager::Instance()->ClosePanel(PanelAttr().get());
    });
}
