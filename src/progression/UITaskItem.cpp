/*
 * Fills one task row and passes its claim click on. Configure stores paths, Awake resolves them
 * and hooks up the claim button, and Init, which may run many times on one row, writes a task into
 * the widgets and keeps the callback for the click. The row changes no saved data itself: whoever
 * called Init does the claiming. Widgets are checked for null one by one, so a prefab lacking some
 * of them still shows the rest.
 */
#include "progression/UITaskItem.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/TaskDescribe.h"

namespace {
constexpr std::string_view Context = "UITaskItem";
}

void UITaskItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_FinishFlag", m_Paths.FinishFlag);
    f::Read(fields, "m_DescribeText", m_Paths.DescribeText);
    f::Read(fields, "m_RewardIcon", m_Paths.RewardIcon);
    f::Read(fields, "m_RewardCountText", m_Paths.RewardCountText);
    f::Read(fields, "m_ReceiveBtn", m_Paths.ReceiveBtn);
    f::Read(fields, "m_TaskProgress", m_Paths.TaskProgress);
}

void UITaskItem::Awake() {
    engine::GameObject& root = *Owner();
    m_FinishFlag = engine::ComponentAt<engine::ui::Toggle>(root, m_Paths.FinishFlag, Context);
    m_DescribeText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.DescribeText, Context);
    m_RewardIcon = engine::ComponentAt<engine::ui::Image>(root, m_Paths.RewardIcon, Context);
    m_RewardCountText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.RewardCountText, Context);
    m_ReceiveBtn = engine::ComponentAt<engine::ui::Button>(root, m_Paths.ReceiveBtn, Context);
    m_TaskProgress = engine::ComponentAt<engine::ui::Text>(root, m_Paths.TaskProgress, Context);
    if (m_ReceiveBtn != nullptr) {
        m_ReceiveBtn->OnClick().AddListener([this] { OnClickedRecevieBtn(); }, Life());
    }
}

void UITaskItem::Init(const TaskConfigData::TaskData& config, const RecordSaveData::TaskData& data,
                      ClaimCallback call) {
    // Replaces the callback and id of the task shown before, so a reused row claims the task it
    // now displays.
    m_OnClickedRecevie = std::move(call);
    m_TaskId = config.TaskId;
    if (m_DescribeText != nullptr) {
        m_DescribeText->SetText(GetTaskDescribe(config));
    }
    if (m_RewardIcon != nullptr) {
        // The sprite name is the reward's id written as digits: id 12 loads the sprite "12".
        m_RewardIcon->SetSprite(
            ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common, std::to_string(config.TaskReward.Id)));
    }
    if (m_RewardCountText != nullptr) {
        m_RewardCountText->SetText("+" + ZstringHelper::FormatMoney(config.TaskReward.Count));
    }
    const std::int32_t target = GlobalData::Instance().TaskConfig.GetTaskMax(config.TaskId);
    // Meeting the target exactly counts as reached: 10 of 10 gives true, 9.5 of 10 false. The
    // result shows either the claim button or the progress text, never both.
    const bool reached = !(data.Times < Decimal(target));
    if (m_ReceiveBtn != nullptr) {
        m_ReceiveBtn->Owner()->SetActive(reached);
    }
    if (m_TaskProgress != nullptr) {
        m_TaskProgress->Owner()->SetActive(!reached);
        // Whole steps only: 7.9 of 10 is still 7 done.
        m_TaskProgress->SetText(std::to_string(data.Times.ToInt64()) + "/" + std::to_string(target));
    }
    if (m_FinishFlag != nullptr) {
        // Set without notifying, so filling a row does not fire the toggle's change listeners as a
        // player's tap would.
        m_FinishFlag->SetIsOnWithoutNotify(reached);
    }
}

void UITaskItem::OnClickedRecevieBtn() {
    AudioManager::PlaySound("click_button");
    AudioManager::PlaySound("get_gem");
    // The callback needs the icon's object as the start of the flight, so without an icon no claim
    // is made.
    if (m_OnClickedRecevie && m_RewardIcon != nullptr) {
        m_OnClickedRecevie(*this, *m_RewardIcon->Owner());
    }
    if (m_FinishFlag != nullptr) {
        m_FinishFlag->SetIsOnWithoutNotify(true);
    }
}
