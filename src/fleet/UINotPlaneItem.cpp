/*
 * Draws one list entry for a plane that has no slot. Awake finds the two images, then Init stores
 * the plane id and sets both sprites from it, so the same item can be filled again for another
 * plane.
 */
#include "fleet/UINotPlaneItem.h"

#include "core/GlobalData.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "fleet/FleetUi.h"
#include "ui/PlaneDisplay.h"

void UINotPlaneItem::Awake() {
    UIBaseListViewItem::Awake();
    m_IconImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_IconPath, "unassigned plane");
    m_GradeImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_GradePath, "unassigned plane");
}

void UINotPlaneItem::OnDisable() {
    Owner()->SetName("UINotPlaneItem");
}

void UINotPlaneItem::Init(std::int32_t planeId) {
    m_SelectPlaneId = planeId;
    // Named by its place in the list, which the tutorial points at before it knows the plane.
    Owner()->SetName("UINotPlaneItem" + std::to_string(Index()));
    planedisplay::SetPlaneSprite(m_IconImg, std::to_string(planeId));
    // The grade is read from the plane's config, not from the save: grade 3 asks for the sprite
    // "Grade3_0".
    planedisplay::SetPlaneSprite(
        m_GradeImg,
        "Grade" + std::to_string(GlobalData::Instance().PlaneConfig.GetPlaneGrade(planeId)) + "_0");
}

void UINotPlaneItem::Configure(const engine::Json& json) {
    ConfigureItem(json);
    engine::ui::fields::Read(json, "iconImg", m_IconPath);
    engine::ui::fields::Read(json, "gradeImg", m_GradePath);
}
