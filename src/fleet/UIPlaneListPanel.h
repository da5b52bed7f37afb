#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvel::ui {
class UIListView;
}

// The fleet: a grid of at least nine cells, the player's planes by grade (highest first), each
// opening its details on the panel stack; the shop button leads to the plane chests.
class UIPlaneListPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr int MinCells = 9;

    void Awake() override;
    void Start() override;
    void OnClickedItem(std::int32_t planeId);
    void OnClickedCloseBtn();
    void OnClickedShopBtn();
    // Child paths "parent" (the sliding frame), "planeList", "closeBtn", "shopBtn".
    void Configure(const engine::Json& fields);

private:
    void Close(bool openShop);

    std::string m_ParentPath, m_PlaneListPath, m_CloseBtnPath, m_ShopBtnPath;
    engine::GameObject* m_Parent = nullptr;
    corvel::ui::UIListView* m_PlaneList = nullptr;
    // The save's fleet in the order shown.
    std::vector<std::int32_t> m_TempPlaneDataList;
    bool m_IsClosing = false;
};
