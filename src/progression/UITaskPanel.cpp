/*
 * Lists tasks and plays the claiming of one. Start takes the flying-prop list from the panel's
 * data and has FillRows write tasks into the row objects already present under m_ItemParent; no
 * rows are created. A claim click travels from the row to OnClaim, which changes the save first
 * and only then starts two independent animations, the reward's flight and the sliding rows. The
 * flight's end brings back the close button, and the end of the slide lifts the input blocker.
 */
#include "progression/UITaskPanel.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "platform/Platform.h"
#include "progression/SheetClose.h"
#include "progression/TaskActions.h"
#include "progression/UITaskItem.h"
#include "ui/FlyReward.h"
#include "ui/PanelSlide.h"
#include "ui/UIFlyPropList.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::string_view Context = "UITaskPanel";

// Distance from one row's top to the next: a row 100 high gives 105 with RowSpace at 5.
float RowStep(engine::GameObject& row) {
    return engine::ui::RectOf(row).Size().y + UITaskPanel::RowSpace;
}

} // namespace

void UITaskPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_ItemParent", m_Paths.ItemParent);
    f::Read(fields, "m_NoTouch", m_Paths.NoTouch);
    f::Read(fields, "m_CloseBtn", m_Paths.CloseBtn);
}

void UITaskPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_Paths.Parent, Context);
    m_ItemParent = engine::ObjectAt(root, m_Paths.ItemParent, Context);
    m_NoTouch = engine::ObjectAt(root, m_Paths.NoTouch, Context);
    if (auto* close = engine::ComponentAt<engine::ui::Button>(root, m_Paths.CloseBtn, Context)) {
        m_CloseBtn = close->Owner();
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UITaskPanel::Start() {
    // The data holds a pointer, so DataAs yields a pointer to it. Without data m_FlyPropList stays
    // null.
    if (const auto* list = PanelAttr() ? PanelAttr()->DataAs<UIFlyPropList*>() : nullptr) {
        m_FlyPropList = *list;
    }
    Platform::ShowBanner(true);
    FillRows();
    if (m_NoTouch != nullptr) {
        m_NoTouch->SetActive(false);
    }
    panelslide::SlideIn(m_Parent);
}

// Rows are filled in child order, which is why PlayClaimedRow can decide a row's place by moving
// it among its siblings. Rows beyond the number of chosen tasks are hidden: with three rows and
// two tasks, the third goes inactive. Also run after a refused claim, to bring the list back in
// line with the save.
void UITaskPanel::FillRows() {
    if (m_ItemParent == nullptr) {
        return;
    }
    GlobalData& data = GlobalData::Instance();
    std::vector<UITaskItem*> rows;
    for (engine::GameObject* child : m_ItemParent->Children()) {
        if (auto* row = child->GetComponent<UITaskItem>()) {
            rows.push_back(row);
        }
    }
    const std::vector<std::int32_t> chosen = ChooseTaskRows(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Owner()->SetActive(i < chosen.size());
        if (i >= chosen.size()) {
            continue;
        }
        // A saved task the table no longer has keeps whatever its row showed.
        if (const TaskConfigData::TaskData* config = data.TaskConfig.GetData(chosen[i])) {
            rows[i]->Init(*config, data.RecordSave.GetTaskData(chosen[i]),
                          [this](UITaskItem& row, const engine::GameObject& icon) { OnClaim(row, icon); });
        }
    }
}

void UITaskPanel::OnClaim(UITaskItem& row, const engine::GameObject& rewardIcon) {
    // The claim is applied before anything moves, so closing or losing the panel during the
    // animation does not cost the player the reward.
    const ActionCheck check = ClaimTaskAction{row.TaskId()}.Apply();
    if (!check.Ok()) {
        engine::LogWarning(engine::Concat("the task panel cannot claim: ", check.Reason));
        FillRows();
        return;
    }
    const IdCount& reward = GlobalData::Instance().TaskConfig.GetData(row.TaskId())->TaskReward;
    // Must come before the flight starts: it hides the close button, which the lines below or the
    // flight's callback show again. There is no matching SetBusy(false), as button and blocker are
    // released at different moments.
    SetBusy(true);
    const bool flying =
        FlyReward(*Owner(), rewardIcon, m_FlyPropList, reward.Id, reward.Count, [this, life = Life()] {
            // The flight may outlast the panel, so the life token is tested before any member is
            // read.
            if (life.IsAlive() && m_CloseBtn != nullptr) {
                m_CloseBtn->SetActive(true);
            }
        });
    // Without a counter to fly to the reward is in the save already; the panel need not wait.
    if (!flying && m_CloseBtn != nullptr) {
        m_CloseBtn->SetActive(true);
    }
    PlayClaimedRow(row);
}

void UITaskPanel::PlayClaimedRow(UITaskItem& row) {
    engine::GameObject* claimed = row.Owner();
    // The rows' local positions as their anchors put them; the canvas may not have laid them out yet.
    for (engine::GameObject* each : m_ItemParent->Children()) {
        engine::ui::RectOf(*each).SyncLocalPosition();
    }
    const float width = static_cast<float>(engine::ui::Screen::Size().x);
    // A full screen width to the right of where the row stands now.
    const glm::vec3 out = claimed->LocalPosition() + glm::vec3(width, 0.0f, 0.0f);
    engine::TweenSequence::Create()
        .AppendInterval(ClaimDelaySeconds)
        .Append(engine::Tween::LocalMove(claimed, out, SlideOutSeconds).SetEase(engine::Ease::OutExpo))
        .AppendCallback([this, claimed] {
            // Taken before the claimed row becomes the last sibling, since its old place tells
            // which rows lie below it. If it is not found, the loop runs zero times.
            const std::vector<engine::GameObject*> rows = m_ItemParent->Children();
            const auto below = std::find(rows.begin(), rows.end(), claimed);
            for (auto it = below == rows.end() ? below : below + 1; it != rows.end(); ++it) {
                engine::GameObject* next = *it;
                // Each lower row climbs by its own height plus the gap, closing the hole the
                // claimed row left.
                engine::Tween::LocalMove(next, next->LocalPosition() + glm::vec3(0.0f, RowStep(*next), 0.0f),
                                         MoveUpSeconds)
                    .SetEase(engine::Ease::OutExpo)
                    .SetOwner(this);
            }
            // One slot under the three visible ones, then up into the third.
            const float step = RowStep(*claimed);
            engine::ui::RectTransform& rect = engine::ui::RectOf(*claimed);
            // With a step of 105 the row is placed at -315, the fourth slot, and the move below
            // lifts it to -210, the third.
            rect.SetAnchoredPosition({0.0f, -3.0f * step});
            rect.SyncLocalPosition();
            // Being last in child order, the row receives the last of the chosen tasks in
            // FillRows, which runs while it is still under the visible slots.
            claimed->SetAsLastSibling();
            FillRows();
            engine::Tween::LocalMove(claimed, claimed->LocalPosition() + glm::vec3(0.0f, step, 0.0f),
                                     MoveUpSeconds)
                .SetEase(engine::Ease::OutExpo)
                .SetOwner(this)
                .OnComplete([this] {
                    // Input opens again only when the recycled row has arrived, so no second claim
                    // can start from a row in motion.
                    if (m_NoTouch != nullptr) {
                        m_NoTouch->SetActive(false);
                    }
                });
        })
        .SetOwner(this);
}

void UITaskPanel::SetBusy(bool busy) {
    if (m_NoTouch != nullptr) {
        m_NoTouch->SetActive(busy);
    }
    if (m_CloseBtn != nullptr) {
        m_CloseBtn->SetActive(!busy);
    }
}

void UITaskPanel::OnClickedCloseBtn() {
    CloseSheet(*this, m_Parent, m_IsClosing);
}
