/*
 * Looks up the card's three images in Awake, from the paths that Configure has stored, and fills
 * them by sprite name in Init. The order is therefore Configure, Awake, Init.
 */
#include "ui/UIPlaneIconItem.h"

#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "ui/PlaneDisplay.h"

void UIPlaneIconItem::Awake() {
    m_BarImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_BarPath, "plane card");
    m_IconImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_IconPath, "plane card");
    m_GradeImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_GradePath, "plane card");
}

void UIPlaneIconItem::Init(std::int32_t id, std::int32_t grade) {
    // Bar and badge share the grade's prefix and differ in the suffix: id 7 with grade 3 gives
    // "Grade3_2" for the bar, "7" for the icon and "Grade3_0" for the badge.
    const std::string gradeName = "Grade" + std::to_string(grade);
    planedisplay::SetPlaneSprite(m_BarImg, gradeName + "_2", true);
    planedisplay::SetPlaneSprite(m_IconImg, std::to_string(id), true);
    planedisplay::SetPlaneSprite(m_GradeImg, gradeName + "_0", true);
}

void UIPlaneIconItem::Configure(const engine::Json& json) {
    engine::ui::fields::Read(json, "barImg", m_BarPath);
    engine::ui::fields::Read(json, "iconImg", m_IconPath);
    engine::ui::fields::Read(json, "gradeImg", m_GradePath);
}
