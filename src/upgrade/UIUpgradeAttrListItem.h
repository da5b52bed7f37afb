#pragma once

#include "engine/Component.h"
#include "engine/Json.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// One attribute row of the upgrade page: the attribute's icon and name, and its value.
class UIUpgradeAttrListItem : public engine::Component {
public:
    // Title from "UpgradePartAttr_" + id, icon from the common atlas by id, and the value text.
    void SetAttr(std::int32_t attrId, const std::string& value);
    const std::string& AttrText() const;

    void Awake() override;
    // Child paths "titleText", "attrText" and "iconImg".
    void Configure(const engine::Json& fields);

private:
    std::string m_TitleTextPath, m_AttrTextPath, m_IconImgPath;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_AttrText = nullptr;
    engine::ui::Image* m_IconImg = nullptr;
};

// A row of the selected part's attributes, with the next level's increase.
class UIUpgradePartAttrListItem : public UIUpgradeAttrListItem {};
// A row of the module's totals.
class UIUpgradeModuleAttrListItem : public UIUpgradeAttrListItem {};
