#include "screens/hud/UITaskTips.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/TaskDescribe.h"

engine::ui::Text* UITaskTips::Title() {
    // Looked up on first use: the banner may be shown while the HUD above it is still hidden, before
    // it ever woke up.
    if (m_TaskTitle == nullptr && !m_TaskTitlePath.empty()) {
        if (engine::GameObject* title = Owner()->FindChild(m_TaskTitlePath)) {
            m_TaskTitle = title->GetComponent<engine::ui::Text>();
        }
    }
    return m_TaskTitle;
}

void UITaskTips::Show(std::int32_t id) {
    engine::GameObject* banner = Owner();
    m_Sequence.Kill();
    banner->SetLocalScale(glm::vec3(0.0f));
    banner->SetActive(true);
    if (engine::ui::Text* title = Title()) {
        const TaskConfigData::TaskData* task = GlobalData::Instance().TaskConfig.GetData(id);
        title->SetText(task != nullptr ? GetTaskDescribe(*task) : " ");
    }
    AudioManager::PlaySound("task_complete");
    // Real time: a task achieved during the fast-forwarded warm-up still shows for three seconds.
    m_Sequence = engine::TweenSequence::Create()
                     .Append(engine::Tween::Scale(banner, 1.0f, PopSeconds).SetEase(engine::Ease::OutExpo))
                     .AppendInterval(HoldSeconds)
                     .Append(engine::Tween::Scale(banner, 0.0f, PopSeconds).SetEase(engine::Ease::OutExpo))
                     .AppendCallback([banner] { banner->SetActive(false); })
                     .SetTarget(banner)
                     .SetUpdate(true);
}

void UITaskTips::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "taskTitle", m_TaskTitlePath);
}
