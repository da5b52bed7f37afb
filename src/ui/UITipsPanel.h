#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"
#include "ui/UICreateTipsData.h"

#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

// The shortage dialog (UITipsAttr, opened through the panel stack): says which prop is short and,
// when it is gold, offers free gold through the loan panel; when the caller knows where the prop
// is made, a Go button takes the player there.
class UITipsPanel : public corvel::ui::manager::UIBasePanel {
public:
    static constexpr std::string_view UpBarPath = "Canvas/NormalLayer/UIGamePanel/UpBar";

    // Opens the dialog on the panel stack for a prop (0 for none) with what to say and, optionally,
    // where its Go button leads; no callback.
    static void ShowTips(std::int32_t propId, std::string describe, std::function<void()> go = {});

    void Awake() override;
    void Start() override;
    void OnClickedOkBtn();
    void OnClickedFreeBtn();
    void OnClickedGoBtn();
    // Child paths: "parent" (the scaled body), "describeText", "okBtn", "freeBtn", "goBtn",
    // "propIcon".
    void Configure(const engine::Json& fields);

private:
    std::string m_ParentPath, m_DescribeTextPath, m_OkBtnPath, m_FreeBtnPath, m_GoBtnPath, m_PropIconPath;
    engine::GameObject* m_Parent = nullptr;
    engine::ui::Text* m_DescribeText = nullptr;
    engine::ui::Button* m_OkBtn = nullptr;
    engine::ui::Button* m_FreeBtn = nullptr;
    engine::ui::Button* m_GoBtn = nullptr;
    engine::ui::Image* m_PropIcon = nullptr;
    UICreateTipsData m_TipsData;
    // A second tap while the dialog is closing must not close the panel beneath it.
    bool m_IsClosing = false;
};
