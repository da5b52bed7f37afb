#pragma once

#include "data/RecordSaveData.h"
#include "data/TaskConfigData.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
} // namespace engine::ui

// One row of the task panel: the task's sentence, its reward and either its progress ("7/10") or
// the claim button with the achieved mark. Prefab fields (object paths): "m_FinishFlag" (a
// toggle), "m_DescribeText", "m_RewardIcon", "m_RewardCountText", "m_ReceiveBtn", "m_TaskProgress".
class UITaskItem : public engine::Component {
public:
    // The row and its reward icon, where the flying reward starts.
    using ClaimCallback = std::function<void(UITaskItem& row, const engine::GameObject& rewardIcon)>;

    void Configure(const engine::Json& fields);
    void Awake() override;

    void Init(const TaskConfigData::TaskData& config, const RecordSaveData::TaskData& data,
              ClaimCallback call);
    void OnClickedRecevieBtn();

    std::int32_t TaskId() const { return m_TaskId; }

private:
    engine::ui::Toggle* m_FinishFlag = nullptr;
    engine::ui::Text* m_DescribeText = nullptr;
    engine::ui::Image* m_RewardIcon = nullptr;
    engine::ui::Text* m_RewardCountText = nullptr;
    engine::ui::Button* m_ReceiveBtn = nullptr;
    engine::ui::Text* m_TaskProgress = nullptr;
    ClaimCallback m_OnClickedRecevie;
    std::int32_t m_TaskId = 0;

    struct Paths {
        std::string FinishFlag, DescribeText, RewardIcon, RewardCountText, ReceiveBtn, TaskProgress;
    } m_Paths;
};
