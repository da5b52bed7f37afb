#pragma once

#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <string>

namespace engine {
class GameObject;
}

// The offer of three planes for one store price, made after a key-opened chest at most once a day.
// Paid, the planes join the fleet at once and are revealed one after another. Prefab fields:
// "m_Parent" (the body), "m_PayBtn", "m_CloseBtn" (object paths), "m_PurchaseId" (product id).
class UIPlanePackagePanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedPayBtn();
    void OnClickedCloseBtn();

private:
    // Shrinks the body, opens the first queued reveal, if any, and closes; once.
    void Close();

    engine::GameObject* m_Parent = nullptr;
    std::string m_PurchaseId;
    std::string m_ParentPath;
    std::string m_PayBtnPath;
    std::string m_CloseBtnPath;
    bool m_IsClosing = false;
};
