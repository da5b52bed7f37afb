/*
 * Opens a gift offer with a bounce and a banner advert, and takes both away on closing. Configure
 * must come before Awake, which resolves the object paths that it reads; the body found there is
 * what Start and the close button animate.
 */
#include "shop/UINewGiftPanel.h"

#include "audio/AudioManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "ui/PanelBody.h"
#include "ui/UIManager.h"

using corvel::ui::manager::UIManager;

void UINewGiftPanel::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Parent", m_ParentPath);
    engine::ui::fields::Read(fields, "m_CloseBtn", m_CloseBtnPath);
}

void UINewGiftPanel::Awake() {
    m_Parent = engine::ObjectAt(*Owner(), m_ParentPath, "gift panel");
    if (auto* close = engine::ComponentAt<engine::ui::Button>(*Owner(), m_CloseBtnPath, "gift panel")) {
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UINewGiftPanel::Start() {
    Platform::ShowBanner(true);
    panelbody::BounceIn(m_Parent);
}

// The flag is set before the animation starts, so further clicks during it neither replay the
// sound nor destroy the panel twice.
void UINewGiftPanel::OnClickedCloseBtn() {
    if (m_IsClosing) {
        return;
    }
    m_IsClosing = true;
    AudioManager::PlaySound("close_ui");
    Platform::ShowBanner(false);
    panelbody::ShrinkAway(m_Parent, *this, [this] { UIManager::Instance()->DestroyUI(PanelAttr().get()); });
}
