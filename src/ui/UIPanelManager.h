#pragma once

#include "engine/LifeToken.h"
#include "ui/UIAttr.h"

#include <cstddef>
#include <vector>

namespace corvel::ui::manager {

class UIBasePanel;
class UIManager;

// The stack of panels that cover one another: opening a stacked panel hides the one beneath it,
// closing it shows that one again.
class UIPanelManager {
public:
    explicit UIPanelManager(UIManager& manager) : m_Manager(manager) {}
    UIPanelManager(const UIPanelManager&) = delete;
    UIPanelManager& operator=(const UIPanelManager&) = delete;

    // Opens the panel of the record on top of the stack; null when it cannot be opened (then
    // nothing beneath it is hidden).
    UIBasePanel* ShowPanel(const UIAttrPtr& attr);
    // Destroys the top panel and shows the one beneath it; nothing on an empty stack.
    void ClosePanel();
    // Destroys every stacked panel without showing any.
    void CloseAllPanel();

    std::size_t Count();
    // The visible stacked panel, or null.
    UIBasePanel* Top();
    // The panel most recently hidden by an opening, or null.
    UIBasePanel* LastPausedPanel() const;

private:
    struct Entry {
        UIBasePanel* Panel = nullptr;
        engine::LifeToken Life;
    };
    // Panels of an unloaded scene are gone: forget them.
    void DropDestroyed();

    UIManager& m_Manager;
    std::vector<Entry> m_StackPanel;
    Entry m_Panel;
};

} // namespace corvel::ui::manager
