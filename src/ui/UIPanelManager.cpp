/*
 * Keeps the open panels in a vector whose back is the visible one, each paired with a life token
 * because a panel can be destroyed from outside. The public calls except LastPausedPanel first
 * drop dead entries, so the back can be used without a further check. ShowPanel pauses the old top
 * and pushes the new one; ClosePanel pops and resumes what is left on top.
 */
#include "ui/UIPanelManager.h"

#include "engine/Log.h"
#include "ui/UIBasePanel.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace corvel::ui::manager {

void UIPanelManager::DropDestroyed() {
    // Dead entries can lie anywhere in the stack, not only on top; the order of the remaining ones
    // is kept.
    std::erase_if(m_StackPanel, [](const Entry& entry) { return !entry.Life.IsAlive(); });
}

std::size_t UIPanelManager::Count() {
    DropDestroyed();
    return m_StackPanel.size();
}

UIBasePanel* UIPanelManager::Top() {
    DropDestroyed();
    return m_StackPanel.empty() ? nullptr : m_StackPanel.back().Panel;
}

UIBasePanel* UIPanelManager::LastPausedPanel() const {
    return m_Panel.Life.IsAlive() ? m_Panel.Panel : nullptr;
}

UIBasePanel* UIPanelManager::ShowPanel(const UIAttrPtr& attr) {
    DropDestroyed();
    engine::GameObject* object = m_Manager.GetPanel(attr);
    if (object == nullptr) {
        return nullptr;
    }
    auto* panel = object->GetComponent<UIBasePanel>();
    if (panel == nullptr) {
        engine::LogError(engine::Concat("panel ", attr->Path(), " has no panel component; closed again"));
        m_Manager.DestroyUI(attr.get());
        return nullptr;
    }
    bool stacked = std::any_of(m_StackPanel.begin(), m_StackPanel.end(),
                               [panel](const Entry& entry) { return entry.Panel == panel; });
    if (stacked) {
        // Pushing it again would hide it under itself.
        engine::LogWarning(engine::Concat("panel ", attr->Path(), " is already on the panel stack"));
        return panel;
    }
    // The panel beneath is hidden only once the new one exists, so a panel that cannot open
    // never leaves the player looking at nothing.
    if (!m_StackPanel.empty()) {
        // The copy includes the life token, which lets LastPausedPanel return null once that panel
        // is destroyed.
        m_Panel = m_StackPanel.back();
        m_Panel.Panel->OnPausePanel();
    }
    panel->Initialize(attr);
    panel->Initialize(this);
    m_StackPanel.push_back({panel, panel->Life()});
    return panel;
}

void UIPanelManager::ClosePanel() {
    DropDestroyed();
    if (m_StackPanel.empty()) {
        return;
    }
    Entry top = m_StackPanel.back();
    // Popped before OnDestroyPanel, so code run by that call already sees the stack without this
    // panel.
    m_StackPanel.pop_back();
    top.Panel->OnDestroyPanel();
    // Destroying the top may have taken others with it; a second sweep keeps OnResumePanel off a
    // dead panel.
    DropDestroyed();
    if (!m_StackPanel.empty()) {
        m_StackPanel.back().Panel->OnResumePanel();
    }
}

void UIPanelManager::CloseAllPanel() {
    DropDestroyed();
    while (!m_StackPanel.empty()) {
        Entry top = m_StackPanel.back();
        m_StackPanel.pop_back();
        // Checked on every round, since destroying one panel can end the life of another still on
        // the stack.
        if (top.Life.IsAlive()) {
            top.Panel->OnDestroyPanel();
        }
    }
}

} // namespace corvel::ui::manager
