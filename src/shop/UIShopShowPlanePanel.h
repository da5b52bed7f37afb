#pragma once

#include "data/GameDefine.h"
#include "engine/Json.h"
#include "ui/UIBasePanel.h"

#include <cstdint>
#include <string>

class UIPlaneIconItem;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

// The reveal of a plane just drawn from a chest: its card, its name in its grade's colours, its
// specialty and description over the plane turning in 3D, with the grade's fanfare. The next
// chest can be opened at once from here with the matching key, or with the video after a basic
// chest; after a key-opened chest OK leads to the plane package offer, and while a bought package
// has planes left to show, to the next reveal. Prefab fields (object paths): "m_PlaneItem",
// "m_PlaneName", "m_PlaneMasteryImg", "m_PlaneMastery", "m_PlaneDescribe", "m_VideoBtn",
// "m_KeyBtn", "m_KeyIcon", "m_OkBtn", "m_Parent" (the body, which pops in).
class UIShopShowPlanePanel : public corvel::ui::manager::UIBasePanel {
public:
    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;

    void OnClickedOkBtn();
    void OnClickedVideoBtn();
    void OnClickedKeyBtn();

    std::int32_t PlaneId() const { return m_PlaneId; }

private:
    void ShowPlane();
    // Offers the key or the video for the chest just opened; neither for any other way in.
    void ShowQuickOpen();
    // Hides the banner, takes the 3D plane away and closes this panel; once.
    bool Leave();

    std::int32_t m_PlaneId = 0;
    engine::GameObject* m_Parent = nullptr;
    UIPlaneIconItem* m_PlaneItem = nullptr;
    engine::ui::Text* m_PlaneName = nullptr;
    engine::ui::Image* m_PlaneMasteryImg = nullptr;
    engine::ui::Text* m_PlaneMastery = nullptr;
    engine::ui::Text* m_PlaneDescribe = nullptr;
    engine::GameObject* m_VideoBtn = nullptr;
    engine::GameObject* m_KeyBtn = nullptr;
    engine::ui::Image* m_KeyIcon = nullptr;
    // The chest just opened, whose next one the quick buttons open (-1 for none).
    std::int32_t m_ChestValue = -1;
    GameDefine::GameProp m_Key = GameDefine::GameProp::NullProp;
    std::int32_t m_KeyCount = 0;
    bool m_IsClosing = false;

    std::string m_PlaneItemPath, m_PlaneNamePath, m_PlaneMasteryImgPath, m_PlaneMasteryPath,
        m_PlaneDescribePath;
    std::string m_VideoBtnPath, m_KeyBtnPath, m_KeyIconPath, m_OkBtnPath, m_ParentPath;
};
