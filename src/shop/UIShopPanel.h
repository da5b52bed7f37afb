#pragma once

#include "engine/Json.h"
#include "engine/Sequence.h"
#include "ui/UIBasePanel.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
class Toggle;
} // namespace ui
} // namespace engine

// The shop: one long scrolling list of sections with a row of tabs, one per section in the same
// order, each scrolling the list to its section. Opened with the tab index to show (1 = gems,
// 4 = offline managers). Prefab fields: "m_TablePosList" (the sections' anchors), "m_TableParent"
// (parent of the tab toggles), "m_ScrollRect", "m_EndRectTransform" (the spacer after the last
// section), "m_UpBarLeft", "m_UpBarRight" (the top bar halves), "m_Parent" (the body),
// "m_CloseBtn" (object paths).
class UIShopPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedCloseBtn();
    // Scrolls to section `index`, as its tab does.
    void SelectTab(std::size_t index);
    std::size_t SectionCount() const { return m_TablePosList.size(); }

private:
    void OnTabChanged(std::size_t index, bool on);
    void ScrollToSection(std::size_t index);
    engine::Sequence SelectOpeningTab(std::size_t index);
    engine::Sequence CloseAfterTopBar();

    std::vector<engine::GameObject*> m_TablePosList;
    std::vector<engine::ui::Toggle*> m_Tabs;
    engine::ui::ScrollRect* m_ScrollRect = nullptr;
    engine::GameObject* m_EndRectTransform = nullptr;
    engine::GameObject* m_UpBarLeft = nullptr;
    engine::GameObject* m_UpBarRight = nullptr;
    engine::GameObject* m_Parent = nullptr;
    struct Paths {
        std::vector<std::string> TablePosList;
        std::string TableParent, ScrollRect, EndRectTransform, UpBarLeft, UpBarRight, Parent, CloseBtn;
    } m_Paths;
    bool m_IsInit = false;
    bool m_IsClosing = false;
};
