#pragma once

#include "engine/Json.h"
#include "engine/Prefab.h"
#include "upgrade/UIUpgradePage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
class UIUpgradeListItem;

// The upgrade page of a built module: the list of its parts, the module's level progress, the
// selected part's level, attributes and price, and the module's totals.
class UIUpgradeUpgradePanel : public UIUpgradePage {
public:
    void Init(const AirportPartData& part) override;
    // True when the selected part can be upgraded now; with `showTips` a shortage opens its dialog.
    bool IsUpgrade(bool showTips);
    // Selects a part of the list as if its item was tapped.
    void SelectPart(const AirportPartData& part);
    void OnClickedUpgradeBtn();

    const AirportPartData& SelectedPart() const { return m_SelectPart; }
    const std::vector<UIUpgradeListItem*>& Items() const { return m_ItemList; }

    void Awake() override;
    // Child paths "levelProgress", "partMenuList" (where the part items go), "levelText", "nameText",
    // "describeText", "maxFlag", "upgrade" (price and button group), "upgradeBtn", "upgradeGoldText",
    // "partAttrParent", "moduleAttrParent"; templates "listItem", "partAttrItem", "moduleAttrItem"
    // and "attrLine" (the separator between rows).
    void Configure(const engine::Json& fields);

private:
    void CreatePartList();
    void RefreshItems();
    void RefreshLevelProgress();
    void RefreshPartView();
    void RefreshPartAttrs();
    void RefreshModuleAttrs();
    UIUpgradeListItem* ItemOf(const AirportPartData& part) const;
    static void ClearRows(engine::GameObject* parent);
    void AddRow(engine::GameObject* parent, const std::shared_ptr<const engine::Prefab>& row,
                std::int32_t attrId, const std::string& value) const;

    std::string m_LevelProgressPath, m_PartMenuListPath, m_LevelTextPath, m_NameTextPath, m_DescribeTextPath,
        m_MaxFlagPath, m_UpgradePath, m_UpgradeBtnPath, m_UpgradeGoldTextPath, m_PartAttrParentPath,
        m_ModuleAttrParentPath;
    std::shared_ptr<const engine::Prefab> m_ListItem, m_PartAttrItem, m_ModuleAttrItem, m_AttrLine;
    engine::ui::Image* m_LevelProgress = nullptr;
    engine::GameObject* m_PartMenuList = nullptr;
    engine::ui::Text* m_LevelText = nullptr;
    engine::ui::Text* m_NameText = nullptr;
    engine::ui::Text* m_DescribeText = nullptr;
    engine::GameObject* m_MaxFlag = nullptr;
    engine::GameObject* m_Upgrade = nullptr;
    engine::ui::Image* m_UpgradeBtn = nullptr;
    engine::ui::Text* m_UpgradeGoldText = nullptr;
    engine::GameObject* m_PartAttrParent = nullptr;
    engine::GameObject* m_ModuleAttrParent = nullptr;
    AirportPartData m_SelectPart;
    std::vector<UIUpgradeListItem*> m_ItemList;
};
