#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <string>

// The short notice: opened once when the game screen starts and kept for the scene's life, hidden
// until "ShowShortTips" shows it for three seconds of game time.
class UIShortTipsPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr float ShowSeconds = 3.0f;

    bool IsShow() const { return m_IsShow; }

    // The subscription lasts from creation to destruction, also while hidden.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnShowShortTips(const std::any& arg);
    // "body": the child that pops in when the notice shows.
    void Configure(const engine::Json& fields);

private:
    bool m_IsShow = false;
    float m_TimeCount = 0.0f;
    std::string m_BodyPath;
};
