#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>
#include <vector>

class UIFlyPropList;
class UITaskItem;

// The task list: three rows of the tasks not yet claimed, achieved ones first. Claiming a row
// flies its reward to the HUD, slides the row out to the right, moves the rows under it up and
// brings the next task into the third slot. Its data is the HUD's flying-prop list. Prefab fields
// (object paths): "m_Parent" (the moving body), "m_ItemParent" (holds the rows, stacked from its
// top, `RowSpace` apart), "m_NoTouch" (blocks input while a claim plays), "m_CloseBtn".
class UITaskPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float RowSpace = 5.0f;
    static constexpr float ClaimDelaySeconds = 0.25f;
    static constexpr float SlideOutSeconds = 0.5f;
    static constexpr float MoveUpSeconds = 0.25f;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedCloseBtn();

private:
    void FillRows();
    void OnClaim(UITaskItem& row, const engine::GameObject& rewardIcon);
    void PlayClaimedRow(UITaskItem& row);
    void SetBusy(bool busy);

    engine::GameObject* m_Parent = nullptr;
    engine::GameObject* m_ItemParent = nullptr;
    engine::GameObject* m_NoTouch = nullptr;
    engine::GameObject* m_CloseBtn = nullptr;
    const UIFlyPropList* m_FlyPropList = nullptr;
    bool m_IsClosing = false;

    struct Paths {
        std::string Parent, ItemParent, NoTouch, CloseBtn;
    } m_Paths;
};
