/*
 * Runs the fund sheet: a list of rungs, a buy button and the flight of a claimed reward. Awake
 * resolves the widgets; Start sets up the list, which binds its rows through RefreshRow. A press
 * on a row comes back through OnClaim, which applies the claim to the save and keeps the sheet
 * busy while the reward flies. What is bought or claimed is read from the save, not tracked in the
 * panel.
 */
#include "progression/UIFundPanel.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "progression/FundActions.h"
#include "progression/SheetClose.h"
#include "progression/UIFundItem.h"
#include "ui/FlyReward.h"
#include "ui/PanelSlide.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIListView.h"

namespace {
constexpr std::string_view Context = "UIFundPanel";
}

void UIFundPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_NoTouch", m_Paths.NoTouch);
    f::Read(fields, "m_CloseBtn", m_Paths.CloseBtn);
    f::Read(fields, "m_ItemListView", m_Paths.ItemListView);
    f::Read(fields, "m_PayBtn", m_Paths.PayBtn);
    f::Read(fields, "m_PurchaseId", m_PurchaseId);
}

void UIFundPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_Paths.Parent, Context);
    m_NoTouch = engine::ObjectAt(root, m_Paths.NoTouch, Context);
    m_ItemListView = engine::ComponentAt<corvel::ui::UIListView>(root, m_Paths.ItemListView, Context);
    if (auto* close = engine::ComponentAt<engine::ui::Button>(root, m_Paths.CloseBtn, Context)) {
        // Keeps the object, not the button, because SetBusy switches the whole object off and on.
        m_CloseBtn = close->Owner();
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
    if (auto* pay = engine::ComponentAt<engine::ui::Button>(root, m_Paths.PayBtn, Context)) {
        m_PayBtn = pay->Owner();
        pay->OnClick().AddListener([this] { OnClickedPayBtn(); }, Life());
    }
}

void UIFundPanel::Start() {
    // DataAs points at the stored pointer, so one dereference gives the list itself. With no attr
    // or no such data, m_FlyPropList stays null.
    if (const auto* list = PanelAttr() ? PanelAttr()->DataAs<UIFlyPropList*>() : nullptr) {
        m_FlyPropList = *list;
    }
    if (m_ItemListView != nullptr) {
        const auto count = static_cast<int>(GlobalData::Instance().FundConfig.GetData().size());
        m_ItemListView->Init(count, FirstUnclaimedFundRow(),
                             [this](corvel::ui::UIBaseListViewItem* item) { RefreshRow(item); });
    }
    ShowPayBtn();
    SetBusy(false);
    panelslide::SlideIn(m_Parent);
}

void UIFundPanel::RefreshRow(corvel::ui::UIBaseListViewItem* item) {
    auto* row = item != nullptr ? item->Owner()->GetComponent<UIFundItem>() : nullptr;
    const auto& rows = GlobalData::Instance().FundConfig.GetData();
    // The lower bound matters as much as the upper: cast to size_t, an index of -1 would become a
    // huge subscript.
    if (row == nullptr || item->Index() < 0 || item->Index() >= static_cast<int>(rows.size())) {
        return;
    }
    const FundConfigData::FundData& config = rows[static_cast<std::size_t>(item->Index())];
    row->Init(config, GlobalData::Instance().RecordSave.GetFundData(config.Index),
              [this](UIFundItem& claimed, const engine::GameObject& icon) { OnClaim(claimed, icon); });
}

void UIFundPanel::OnClaim(UIFundItem& row, const engine::GameObject& rewardIcon) {
    // Apply checks again by itself, so the claim rests on the save as it is now and not on what
    // the row last showed.
    const ActionCheck check = ClaimFundAction{row.FundId()}.Apply();
    if (!check.Ok()) {
        engine::LogWarning(engine::Concat("the fund panel cannot claim: ", check.Reason));
        return;
    }
    // Apply has accepted this index, so the table is known to hold the row.
    const IdCount& reward = GlobalData::Instance().FundConfig.GetDataWithIndex(row.FundId())->Reward;
    // Set before the flight starts: done afterwards, it could undo the release of a flight that
    // had already ended.
    SetBusy(true);
    const bool flying =
        FlyReward(*Owner(), rewardIcon, m_FlyPropList, reward.Id, reward.Count, [this, life = Life()] {
            // The flight can outlast the panel, so life is tested before any member is touched.
            if (life.IsAlive()) {
                SetBusy(false);
            }
        });
    // Without a counter to fly to the reward is in the save already; the panel need not wait.
    if (!flying) {
        SetBusy(false);
    }
}

void UIFundPanel::ShowPayBtn() {
    if (m_PayBtn != nullptr) {
        const bool bought = GlobalData::Instance().RecordSave.GetFundPayState();
        // A scale of 0 hides the button while its object stays active.
        m_PayBtn->SetLocalScale(glm::vec3(bought ? 0.0f : 1.0f));
    }
}

void UIFundPanel::SetBusy(bool busy) {
    if (m_NoTouch != nullptr) {
        m_NoTouch->SetActive(busy);
    }
    // The opposite of the blocker: while a reward flies, the close button is gone, so the sheet
    // cannot be closed with it.
    if (m_CloseBtn != nullptr) {
        m_CloseBtn->SetActive(!busy);
    }
}

void UIFundPanel::OnClickedPayBtn() {
    // Once the fund is marked bought, a press ends here and never reaches the store.
    if (!BuyFundAction{}.Check().Ok()) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Paid is paid: the fund is bought even when the store answers after the panel closed.
    Platform::Pay(m_PurchaseId, [this, life = Life()](const std::string&) {
        BuyFundAction{}.Apply();
        // Apply needs nothing from the panel, but everything below uses its members, so the order
        // of these two steps matters.
        if (!life.IsAlive()) {
            return;
        }
        ShowPayBtn();
        AudioManager::PlaySound("get_gem");
        if (m_ItemListView != nullptr) {
            m_ItemListView->Refresh();
        }
    });
}

void UIFundPanel::OnClickedCloseBtn() {
    CloseSheet(*this, m_Parent, m_IsClosing);
}
