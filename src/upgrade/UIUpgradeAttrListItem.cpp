/*
 * Fills one attribute row from an id and a ready-made value text. Configure stores the child
 * paths, Awake turns them into widget pointers, and SetAttr writes through those pointers, so a
 * call before Awake changes nothing.
 */
#include "upgrade/UIUpgradeAttrListItem.h"

#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

void UIUpgradeAttrListItem::Awake() {
    constexpr std::string_view context = "upgrade attribute row";
    m_TitleText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_TitleTextPath, context);
    m_AttrText = engine::ComponentAt<engine::ui::Text>(*Owner(), m_AttrTextPath, context);
    m_IconImg = engine::ComponentAt<engine::ui::Image>(*Owner(), m_IconImgPath, context);
}

void UIUpgradeAttrListItem::SetAttr(std::int32_t attrId, const std::string& value) {
    // One id serves both lookups: 12 gives the language key UpgradePartAttr_12 and the sprite name
    // 12.
    const std::string id = std::to_string(attrId);
    if (m_TitleText != nullptr) {
        m_TitleText->SetText(GlobalData::GetLanguage("UpgradePartAttr_" + id));
    }
    if (m_AttrText != nullptr) {
        m_AttrText->SetText(value);
    }
    if (m_IconImg != nullptr) {
        m_IconImg->SetSprite(ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common, id));
    }
}

const std::string& UIUpgradeAttrListItem::AttrText() const {
    // The result is a reference, so a row without a value text needs an empty string that outlives
    // the call.
    static const std::string none;
    return m_AttrText != nullptr ? m_AttrText->GetText() : none;
}

void UIUpgradeAttrListItem::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "titleText", m_TitleTextPath);
    fields::Read(json, "attrText", m_AttrTextPath);
    fields::Read(json, "iconImg", m_IconImgPath);
}
