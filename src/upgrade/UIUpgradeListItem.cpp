/*
 * Draws one part of the upgrade list from its saved level and reports taps on it. The owner calls
 * Init with the part and a callback, then Refresh to draw; SetSelect alone updates the selection
 * frame. Init draws nothing and the item keeps no copy of the level, so Refresh has to run again
 * after the save changes.
 */
#include "upgrade/UIUpgradeListItem.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "upgrade/UpgradeRules.h"

namespace {

constexpr std::string_view Context = "upgrade list item";
constexpr engine::ui::Color Unbuilt{0.5f, 0.5f, 0.5f, 0.5f};

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

void UIUpgradeListItem::Awake() {
    engine::GameObject& root = *Owner();
    m_IconImg = engine::ComponentAt<engine::ui::Image>(root, m_IconImgPath, Context);
    m_Select = engine::ObjectAt(root, m_SelectPath, Context);
    m_UpFlag = engine::ObjectAt(root, m_UpFlagPath, Context);
    m_LevelText = engine::ComponentAt<engine::ui::Text>(root, m_LevelTextPath, Context);
    m_AddFlag = engine::ObjectAt(root, m_AddFlagPath, Context);
    // Without a badge path the badge is the level text's own object, so hiding the badge hides the
    // number too. With neither path nor text there is no badge.
    m_LevelBadge = m_LevelBadgePath.empty() ? (m_LevelText != nullptr ? m_LevelText->Owner() : nullptr)
                                            : engine::ObjectAt(root, m_LevelBadgePath, Context);
    // An empty path means that the item's root carries the button itself.
    engine::GameObject* buttonObject =
        m_ButtonPath.empty() ? &root : engine::ObjectAt(root, m_ButtonPath, Context);
    if (auto* button = buttonObject != nullptr ? buttonObject->GetComponent<engine::ui::Button>() : nullptr) {
        button->OnClick().AddListener([this] { OnClickedItemBtn(); }, Life());
    }
}

void UIUpgradeListItem::Init(const AirportPartData& part, ClickedCallFunc onClicked) {
    m_PartData = part;
    m_ClickedCallFunc = std::move(onClicked);
}

bool UIUpgradeListItem::IsUpFlagShown() const {
    return m_UpFlag != nullptr && m_UpFlag->ActiveSelf();
}

void UIUpgradeListItem::Refresh(const AirportPartData& selected) {
    GlobalData& data = GlobalData::Instance();
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(m_PartData);
    if (m_IconImg != nullptr) {
        const auto* row = data.UpgradeConfig.GetData(m_PartData);
        m_IconImg->SetSprite(row != nullptr
                                 ? ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Upgrade, row->Icon)
                                 : nullptr);
        // Resized only when there is a sprite to take the size from; a part without a config row
        // gets a null sprite and keeps its old size.
        if (m_IconImg->GetSprite() != nullptr) {
            m_IconImg->SetNativeSize();
        }
        m_IconImg->SetColor(level > 0 ? engine::ui::White : Unbuilt);
    }
    SetSelect(selected);
    // The arrow follows the whole check of the upgrade action, so any refusal hides it, not just a
    // lack of gold.
    SetShown(m_UpFlag, UpgradePartAction{m_PartData}.Check().Ok());
    SetShown(m_LevelBadge, level > 0);
    if (m_LevelText != nullptr) {
        m_LevelText->SetText(std::to_string(level));
    }
    // An unbuilt part shows a plus once its requirement for being built is met.
    const auto demand = upgrade::DemandOf(m_PartData);
    // The test of demand keeps the plus off a part that has no requirement at all. A part at level
    // 1 or above shows no plus whatever its requirement.
    SetShown(m_AddFlag, level == 0 && demand && !upgrade::UnmetDemand(m_PartData));
}

void UIUpgradeListItem::SetSelect(const AirportPartData& selected) {
    SetShown(m_Select, selected == m_PartData);
}

void UIUpgradeListItem::OnClickedItemBtn() {
    AudioManager::PlaySound("ui_collider_click");
    if (m_ClickedCallFunc) {
        m_ClickedCallFunc(m_PartData);
    }
}

void UIUpgradeListItem::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "iconImg", m_IconImgPath);
    fields::Read(json, "select", m_SelectPath);
    fields::Read(json, "upFlag", m_UpFlagPath);
    fields::Read(json, "levelText", m_LevelTextPath);
    fields::Read(json, "levelBadge", m_LevelBadgePath);
    fields::Read(json, "addFlag", m_AddFlagPath);
    fields::Read(json, "button", m_ButtonPath);
}
