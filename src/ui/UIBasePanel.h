#pragma once

#include "engine/Component.h"
#include "ui/UIAttr.h"

namespace corvel::ui::manager {

class UIPanelManager;

// The base component of every panel. The record it was opened with is attached right after the
// panel is instantiated, so a panel reads PanelAttr() from its Start on, never in Awake or
// OnEnable.
class UIBasePanel : public engine::Component {
public:
    const UIAttrPtr& PanelAttr() const { return m_UIPanelAttr; }
    // The stack that holds the panel; null for a panel opened outside the stack.
    UIPanelManager* PanelManager() const { return m_PanelManager; }

    void Initialize(UIAttrPtr attr) { m_UIPanelAttr = std::move(attr); }
    void Initialize(UIPanelManager* panelManager) { m_PanelManager = panelManager; }

    // Forward to the panel's stack; nothing for a panel opened outside it.
    void ShowPanel();
    void ClosePanel();

    virtual void OnEnter() {}
    // Hidden while a stacked panel covers it: its object is deactivated, its state kept.
    virtual void OnPausePanel();
    virtual void OnResumePanel();
    virtual void OnDestroyPanel();

private:
    UIAttrPtr m_UIPanelAttr;
    UIPanelManager* m_PanelManager = nullptr;
};

} // namespace corvel::ui::manager
