/*
 * Offers a single button that opens the debug panel, in debug builds only. Awake finds the button
 * at the configured path and Start sets its visibility.
 */
#include "progression/UITestPanel.h"

#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

using corvel::ui::manager::UIManager;

void UITestPanel::Configure(const engine::Json& fields) {
    engine::ui::fields::Read(fields, "m_Btn", m_BtnPath);
}

void UITestPanel::Awake() {
    if (auto* button = engine::ComponentAt<engine::ui::Button>(*Owner(), m_BtnPath, "UITestPanel")) {
        // The button's object is kept so that Start can hide it; it stays null when the path leads
        // to no button.
        m_Btn = button->Owner();
        button->OnClick().AddListener([this] { OnClickedBtn(); }, Life());
    }
}

void UITestPanel::Start() {
    if (m_Btn != nullptr) {
        m_Btn->SetActive(Platform::IsDebug());
    }
}

void UITestPanel::OnClickedBtn() {
    // Repeats the check from Start, so the click is harmless outside a debug build even if the
    // button is visible.
    if (!Platform::IsDebug()) {
        return;
    }
    if (UIManager* manager = UIManager::Instance()) {
        manager->ShowPanel(std::make_shared<UIDebugAttr>());
    }
}
