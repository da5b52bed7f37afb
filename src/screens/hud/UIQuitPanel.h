#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

// The question Escape asks on the main screen when nothing is open: quit, or stay. Quitting ends
// the program the ordinary way, which saves everything first.
class UIQuitPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIQuit/UIQuitPanel";

    // What the Escape key does on the main screen: an overlay of the native side (the video break,
    // the purchase or review dialog) closes first; else the quit question, when open, goes (as its
    // Cancel); else the top panel closes; else, unless the loading cover is up, the question opens.
    // During the tutorial no panel is closed, but the question can still be asked.
    static void OnEscapeKey();
    static bool IsOpen();

    void Awake() override;
    void Start() override;
    void OnClickedQuitBtn();
    void OnClickedCloseBtn();
    // Child paths "body" (pops in), "quitBtn" and "closeBtn".
    void Configure(const engine::Json& fields);

private:
    std::string m_BodyPath, m_QuitBtnPath, m_CloseBtnPath;
    engine::GameObject* m_Body = nullptr;
    bool m_IsClosing = false;
};
