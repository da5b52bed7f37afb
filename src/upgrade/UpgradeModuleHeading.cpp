/*
 * Shows the icon and description of a module, both chosen by the module's number. Configure stores
 * the child paths, Find turns them into pointers and Show writes through those, so they are called
 * in that order. Before Find both pointers are null and Show changes nothing.
 */
#include "upgrade/UpgradeModuleHeading.h"

#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"

namespace upgrade {

void ModuleHeading::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "moduleIcon", m_ModuleIconPath);
    fields::Read(json, "describeText", m_DescribeTextPath);
}

void ModuleHeading::Find(engine::GameObject& page, std::string_view context) {
    m_ModuleIcon = engine::ComponentAt<engine::ui::Image>(page, m_ModuleIconPath, context);
    m_DescribeText = engine::ComponentAt<engine::ui::Text>(page, m_DescribeTextPath, context);
}

void ModuleHeading::Show(GameDefine::AirportModule module) {
    const std::string number = std::to_string(ToInt(module));
    if (m_ModuleIcon != nullptr) {
        m_ModuleIcon->SetSprite(ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Upgrade, number));
        // Native size is taken from the sprite, so an icon that was not found leaves the image's
        // size alone.
        if (m_ModuleIcon->GetSprite() != nullptr) {
            m_ModuleIcon->SetNativeSize();
        }
    }
    if (m_DescribeText != nullptr) {
        m_DescribeText->SetText(GlobalData::GetLanguage("UpgradeBuildDescribe_" + number));
    }
}

} // namespace upgrade
