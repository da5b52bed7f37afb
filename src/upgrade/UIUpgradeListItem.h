#pragma once

#include "data/SharedRecords.h"
#include "engine/Component.h"
#include "engine/Json.h"

#include <functional>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

// One part of a module in the upgrade page's list: its icon (dimmed until built), its level, a frame
// when selected, an arrow when it can be upgraded now and a plus when it can be built.
class UIUpgradeListItem : public engine::Component {
public:
    using ClickedCallFunc = std::function<void(const AirportPartData&)>;

    const AirportPartData& PartData() const { return m_PartData; }
    void Init(const AirportPartData& part, ClickedCallFunc onClicked);
    // Redraws the item against the save; `selected` is the page's selection.
    void Refresh(const AirportPartData& selected);
    void SetSelect(const AirportPartData& selected);
    bool IsUpFlagShown() const;

    void Awake() override;
    void OnClickedItemBtn();
    // Child paths "iconImg", "select", "upFlag", "levelText", "levelBadge" (shown with the level;
    // the level text's own object when absent), "addFlag" and "button".
    void Configure(const engine::Json& fields);

private:
    std::string m_IconImgPath, m_SelectPath, m_UpFlagPath, m_LevelTextPath, m_LevelBadgePath, m_AddFlagPath,
        m_ButtonPath;
    engine::ui::Image* m_IconImg = nullptr;
    engine::GameObject* m_Select = nullptr;
    engine::GameObject* m_UpFlag = nullptr;
    engine::ui::Text* m_LevelText = nullptr;
    engine::GameObject* m_LevelBadge = nullptr;
    engine::GameObject* m_AddFlag = nullptr;
    AirportPartData m_PartData;
    ClickedCallFunc m_ClickedCallFunc;
};
