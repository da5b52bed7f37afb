#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

class UIFlyPropList;
class UIFundItem;
namespace corvel::ui {
class UIListView;
class UIBaseListViewItem;
} // namespace corvel::ui

// The fund ladder: every rung of the fund table in a list that opens at the first unclaimed one,
// the buy button while the fund is not bought, and claims that fly their reward to the HUD. Its
// data is the HUD's flying-prop list. Prefab fields (object paths unless said): "m_Parent" (the
// moving body), "m_NoTouch" (blocks input while a reward flies), "m_CloseBtn", "m_ItemListView",
// "m_PayBtn", "m_PurchaseId" (the store product of the fund).
class UIFundPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedPayBtn();
    void OnClickedCloseBtn();

private:
    void RefreshRow(corvel::ui::UIBaseListViewItem* item);
    void OnClaim(UIFundItem& row, const engine::GameObject& rewardIcon);
    void ShowPayBtn();
    void SetBusy(bool busy);

    engine::GameObject* m_Parent = nullptr;
    engine::GameObject* m_NoTouch = nullptr;
    engine::GameObject* m_CloseBtn = nullptr;
    engine::GameObject* m_PayBtn = nullptr;
    corvel::ui::UIListView* m_ItemListView = nullptr;
    const UIFlyPropList* m_FlyPropList = nullptr;
    std::string m_PurchaseId = "skyhub.fund";
    bool m_IsClosing = false;

    struct Paths {
        std::string Parent, NoTouch, CloseBtn, ItemListView, PayBtn;
    } m_Paths;
};
