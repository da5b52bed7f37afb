#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

namespace engine::ui {
class Text;
}

namespace corvel::ui {
class UIImage;
}

// The loading cover over the start-up warm-up: its bar fills in nine real seconds, whatever the
// game's time scale, and then the cover closes itself.
class UILoadingPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float CoverSeconds = 9.0f;

    void Awake() override;
    void Start() override;
    // "loadProgress": the child with the filled bar; "progressText": an optional percentage label.
    void Configure(const engine::Json& fields);

private:
    void ShowProgress(float amount);

    std::string m_LoadProgressPath, m_ProgressTextPath;
    corvel::ui::UIImage* m_LoadProgress = nullptr;
    engine::ui::Text* m_ProgressText = nullptr;
    float m_Progress = 0.0f;
};
