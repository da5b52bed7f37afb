#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <any>
#include <string>
#include <string_view>

// The short notice: opened once when the game screen starts and kept for the scene's life, hidden
// until "ShowShortTips" shows it for three seconds of game time. The event's argument may name the
// language key of the message (a std::string); without one it is "UI_NoVideo". A notice with a
// message replaces one on screen; a plain one waits its turn.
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
    // "body": the child that pops in when the notice shows; "text": the child that holds the message.
    void Configure(const engine::Json& fields);

    static constexpr std::string_view DefaultKey = "UI_NoVideo";

private:
    bool m_IsShow = false;
    float m_TimeCount = 0.0f;
    std::string m_BodyPath;
    std::string m_TextPath;
};
