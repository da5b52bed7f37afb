#pragma once

#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Tween.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Text;
}

// The banner on the main screen that announces an achieved task: it pops in with the task's text,
// stays three seconds and pops out again. It starts hidden.
class UITaskTips : public engine::Component {
public:
    static constexpr float PopSeconds = 0.25f;
    static constexpr float HoldSeconds = 3.0f;

    // Shows the banner for the task (a blank title for a task the table does not know); a banner
    // already showing starts again from nothing.
    void Show(std::int32_t id);

    // "taskTitle": the child with the title text.
    void Configure(const engine::Json& fields);

private:
    engine::ui::Text* Title();

    std::string m_TaskTitlePath;
    engine::ui::Text* m_TaskTitle = nullptr;
    engine::TweenSequence m_Sequence;
};
