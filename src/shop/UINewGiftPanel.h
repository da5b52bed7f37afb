#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

namespace engine {
class GameObject;
}

// The offer panel of the three gift packs (new-player, advanced, master: one asset each). The
// gift item placed in it does the buying; this panel shows the banner advert while it is open and
// bounces its body in and out. Prefab fields: "m_Parent" (the body) and "m_CloseBtn" (object
// paths).
class UINewGiftPanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedCloseBtn();

private:
    engine::GameObject* m_Parent = nullptr;
    std::string m_ParentPath;
    std::string m_CloseBtnPath;
    bool m_IsClosing = false;
};
