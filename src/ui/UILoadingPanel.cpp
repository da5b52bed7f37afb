/*
 * Finds the bar and label by their configured child paths, then lets one tween drive both until it
 * asks the UI manager to destroy the panel. Configure has to run before Awake, which reads the
 * paths it stores.
 */
#include "ui/UILoadingPanel.h"

#include "engine/Tween.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "ui/UIImage.h"
#include "ui/UIManager.h"

#include <cmath>

void UILoadingPanel::Awake() {
    // An empty path leaves its pointer null, and ShowProgress then skips that part.
    auto find = [this](const std::string& path) { return path.empty() ? nullptr : Owner()->FindChild(path); };
    if (engine::GameObject* bar = find(m_LoadProgressPath)) {
        m_LoadProgress = bar->GetComponent<corvel::ui::UIImage>();
    }
    if (engine::GameObject* label = find(m_ProgressTextPath)) {
        m_ProgressText = label->GetComponent<engine::ui::Text>();
    }
}

// The tween starts from the bar's own fill, so a bar found at 0.4 covers the remaining 0.6 in the
// same CoverSeconds.
void UILoadingPanel::Start() {
    m_Progress = m_LoadProgress != nullptr ? m_LoadProgress->FillAmount() : 0.0f;
    ShowProgress(m_Progress);
    engine::Tween::To<float>([this] { return m_Progress; }, [this](float amount) { ShowProgress(amount); },
                             1.0f, CoverSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetUpdate(true)
        .SetOwner(this)
        .OnComplete([this] {
            // Closing through the manager also erases its record of the panel.
            if (auto* manager = corvel::ui::manager::UIManager::Instance()) {
                manager->DestroyUI(PanelAttr().get());
            }
        });
}

void UILoadingPanel::ShowProgress(float amount) {
    m_Progress = amount;
    if (m_LoadProgress != nullptr) {
        m_LoadProgress->SetFillAmount(amount);
    }
    if (m_ProgressText != nullptr) {
        // Rounds down, so 0.999 shows as 99%.
        m_ProgressText->SetText(std::to_string(static_cast<int>(std::floor(amount * 100.0f))) + "%");
    }
}

void UILoadingPanel::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "loadProgress", m_LoadProgressPath);
    engine::ui::fields::Read(json, "progressText", m_ProgressTextPath);
}
