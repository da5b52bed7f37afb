/*
 * Forwards a panel's requests to its stack or to the UI manager, with its opening record as the
 * key.
 */
#include "ui/UIBasePanel.h"

#include "ui/UIManager.h"
#include "ui/UIPanelManager.h"

namespace corvel::ui::manager {

void UIBasePanel::ShowPanel() {
    if (m_PanelManager != nullptr) {
        m_PanelManager->ShowPanel(m_UIPanelAttr);
    }
}

void UIBasePanel::ClosePanel() {
    if (m_PanelManager != nullptr) {
        m_PanelManager->ClosePanel();
    }
}

void UIBasePanel::OnPausePanel() {
    Owner()->SetActive(false);
}

void UIBasePanel::OnResumePanel() {
    Owner()->SetActive(true);
}

// Needs no stack, so it also works for a panel opened outside one.
void UIBasePanel::OnDestroyPanel() {
    if (UIManager* manager = UIManager::Instance()) {
        manager->DestroyUI(m_UIPanelAttr.get());
    }
}

} // namespace corvel::ui::manager
