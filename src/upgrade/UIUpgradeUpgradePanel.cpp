/*
 * Runs the page on which a built module's parts are picked and upgraded, with m_SelectPart as the
 * state that nearly every method reads. Configure stores child paths and loads the row templates,
 * Awake resolves the children, and Init sets the selection before it builds the list and fills the
 * views. A tapped list item comes back through SelectPart, and the upgrade button checks, applies
 * and then redraws whatever the new level affects. Other parts of the game follow along through
 * events. Children and templates that were not found are skipped, so an incomplete prefab still
 * shows the rest.
 */
#include "upgrade/UIUpgradeUpgradePanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "core/PartActions.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "upgrade/UIUpgradeAttrListItem.h"
#include "upgrade/UIUpgradeListItem.h"
#include "upgrade/UpgradeRules.h"

#include <algorithm>

namespace {

constexpr std::string_view Context = "upgrade page";
using GameDefine::AirportModule;
using GameDefine::GameProp;

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// An absent or empty path means no template and is not logged, while a path that fails to load is.
// Both cases return null, which CreatePartList and AddRow test before they instantiate.
std::shared_ptr<const engine::Prefab> ReadTemplate(const engine::Json& json, std::string_view key) {
    std::string path;
    engine::ui::fields::Read(json, key, path);
    if (path.empty()) {
        return nullptr;
    }
    auto prefab = engine::Prefab::Load(path);
    if (prefab == nullptr) {
        engine::LogWarning(
            engine::Concat("upgrade page: the template ", path, " for \"", key, "\" is missing"));
    }
    return prefab;
}

} // namespace

void UIUpgradeUpgradePanel::Awake() {
    engine::GameObject& root = *Owner();
    m_LevelProgress = engine::ComponentAt<engine::ui::Image>(root, m_LevelProgressPath, Context);
    m_PartMenuList = engine::ObjectAt(root, m_PartMenuListPath, Context);
    m_LevelText = engine::ComponentAt<engine::ui::Text>(root, m_LevelTextPath, Context);
    m_NameText = engine::ComponentAt<engine::ui::Text>(root, m_NameTextPath, Context);
    m_DescribeText = engine::ComponentAt<engine::ui::Text>(root, m_DescribeTextPath, Context);
    m_MaxFlag = engine::ObjectAt(root, m_MaxFlagPath, Context);
    m_Upgrade = engine::ObjectAt(root, m_UpgradePath, Context);
    m_UpgradeBtn = engine::ComponentAt<engine::ui::Image>(root, m_UpgradeBtnPath, Context);
    m_UpgradeGoldText = engine::ComponentAt<engine::ui::Text>(root, m_UpgradeGoldTextPath, Context);
    m_PartAttrParent = engine::ObjectAt(root, m_PartAttrParentPath, Context);
    m_ModuleAttrParent = engine::ObjectAt(root, m_ModuleAttrParentPath, Context);
    // The button component is looked up on the same object as the image, so one configured path
    // serves both the click and the graying.
    if (auto* button =
            m_UpgradeBtn != nullptr ? m_UpgradeBtn->Owner()->GetComponent<engine::ui::Button>() : nullptr) {
        button->OnClick().AddListener([this] { OnClickedUpgradeBtn(); }, Life());
    }
}

// The selection goes in first because the four calls below read it. Expects a fresh page:
// CreatePartList appends to m_ItemList and does not clear it.
void UIUpgradeUpgradePanel::Init(const AirportPartData& part) {
    m_SelectPart = part;
    CreatePartList();
    RefreshLevelProgress();
    RefreshPartView();
    RefreshModuleAttrs();
}

void UIUpgradeUpgradePanel::CreatePartList() {
    if (m_PartMenuList == nullptr || m_ListItem == nullptr) {
        return;
    }
    // A copy: the table's module list is a scratch list that later look-ups overwrite.
    const std::vector<const UpgradeConfigData::UpgradeData*> rows =
        GlobalData::Instance().UpgradeConfig.GetData(ToInt(m_SelectPart.Module));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::GameObject* object = engine::Prefab::Instantiate(*m_ListItem, m_PartMenuList);
        object->SetName(m_ListItem->Root().Name + std::to_string(i));
        auto* item = object->GetComponent<UIUpgradeListItem>();
        // The items share one template, so if the first lacks the component the others would too.
        // The half-made object is removed and the list is given up after a single warning.
        if (item == nullptr) {
            engine::LogWarning("upgrade page: the list item template has no UIUpgradeListItem");
            engine::GameObject::Destroy(object);
            return;
        }
        // The item is given its own part, built from the table row, and ItemOf later finds it
        // again by comparing that value. Refresh gets the selected part instead, which is the same
        // for the whole list.
        item->Init({m_SelectPart.Module, rows[i]->Id, rows[i]->Index},
                   [this](const AirportPartData& selected) { SelectPart(selected); });
        item->Refresh(m_SelectPart);
        m_ItemList.push_back(item);
    }
}

void UIUpgradeUpgradePanel::RefreshItems() {
    for (UIUpgradeListItem* item : m_ItemList) {
        item->Refresh(m_SelectPart);
    }
}

// Returns null when no item carries the part, for example when the list template was not
// configured, so callers have to test the result.
UIUpgradeListItem* UIUpgradeUpgradePanel::ItemOf(const AirportPartData& part) const {
    auto found = std::find_if(m_ItemList.begin(), m_ItemList.end(),
                              [&part](const UIUpgradeListItem* item) { return item->PartData() == part; });
    return found != m_ItemList.end() ? *found : nullptr;
}

void UIUpgradeUpgradePanel::SelectPart(const AirportPartData& part) {
    // Only id and index are taken over: the list holds the parts of a single module, so the module
    // set by Init stays.
    m_SelectPart.Id = part.Id;
    m_SelectPart.Index = part.Index;
    RefreshPartView();
    for (UIUpgradeListItem* item : m_ItemList) {
        item->SetSelect(m_SelectPart);
    }
    // Both events carry this one copy, so a listener of the first that changes the selection
    // cannot alter what the second reports. The page itself is already up to date when they go
    // out.
    const AirportPartData selection = m_SelectPart;
    EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(selection));
    EventManager::Send(GameDefine::UpgradeUISelectChangeEvent, std::any(selection));
}

void UIUpgradeUpgradePanel::RefreshLevelProgress() {
    if (m_LevelProgress == nullptr) {
        return;
    }
    GlobalData& data = GlobalData::Instance();
    const std::int32_t module = ToInt(m_SelectPart.Module);
    // Summed wide and held to the range of the table's total: the levels a damaged table allows
    // may not fit an int together.
    std::int64_t levels = 0;
    for (const UpgradeConfigData::UpgradeData* row : data.UpgradeConfig.GetData(module)) {
        levels += data.RecordSave.GetUpgradeLevel(module, row->Id, row->Index);
    }
    const std::int32_t maxLevels = data.UpgradeConfig.GetModuleTotleMaxLevel(module);
    const std::int64_t shown = std::clamp<std::int64_t>(levels, 0, maxLevels);
    // Parts at levels 3, 0 and 2 in a module whose maximum levels total 20 fill 5 / 20 = 0.25 of
    // the bar. A total of 0 gives an empty bar instead of a division by zero.
    m_LevelProgress->SetFillAmount(maxLevels > 0 ? static_cast<float>(shown) / static_cast<float>(maxLevels)
                                                 : 0.0f);
}

// Only checks and spends nothing. The result also goes to ShowRefusal when tips are wanted, which
// opens a dialog for a shortage or a lock; the returned value is the same either way.
bool UIUpgradeUpgradePanel::IsUpgrade(bool showTips) {
    const ActionCheck check = UpgradePartAction{m_SelectPart}.Check();
    if (showTips) {
        upgrade::ShowRefusal(check, m_SelectPart);
    }
    return check.Ok();
}

void UIUpgradeUpgradePanel::RefreshPartView() {
    GlobalData& data = GlobalData::Instance();
    const auto* row = data.UpgradeConfig.GetData(m_SelectPart);
    // A part without a table row leaves the whole view as it was, attributes included.
    if (row == nullptr) {
        return;
    }
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(m_SelectPart);
    if (m_LevelText != nullptr) {
        m_LevelText->SetText(std::to_string(level));
    }
    if (m_NameText != nullptr) {
        m_NameText->SetText(GlobalData::GetLanguage(row->NameKey));
    }
    if (m_DescribeText != nullptr) {
        m_DescribeText->SetText(GlobalData::GetLanguage(row->DescribeKey));
    }
    // Three cases share this area: a part that comes along shows neither price nor flag, a part
    // below its maximum shows the price and button, and a part at its maximum shows the flag. Each
    // branch sets both objects, because the previously selected part may have left either one on.
    if (GlobalData::ComesAlong(m_SelectPart)) {
        SetShown(m_Upgrade, false);
        SetShown(m_MaxFlag, false);
    } else if (level < row->MaxLevel) {
        SetShown(m_MaxFlag, false);
        SetShown(m_Upgrade, true);
        if (m_UpgradeBtn != nullptr) {
            // Called without tips, since merely selecting a part must not open a dialog. The
            // reason for a refusal comes up when the button is clicked.
            m_UpgradeBtn->SetGray(!IsUpgrade(false));
        }
        if (m_UpgradeGoldText != nullptr) {
            // The price is looked up by the current level, so it has to be read again after each
            // upgrade. A level with no gold entry shows "0".
            const IdCount* gold =
                data.UpgradeConfig.GetLevelUpConsume(ToInt(m_SelectPart.Module), m_SelectPart.Id,
                                                     m_SelectPart.Index, level, ToInt(GameProp::GoldProp));
            m_UpgradeGoldText->SetText(gold != nullptr ? ZstringHelper::FormatMoney(gold->Count) : "0");
        }
    } else {
        SetShown(m_MaxFlag, true);
        SetShown(m_Upgrade, false);
    }
    RefreshPartAttrs();
}

// AddRow looks at whether the parent has children to decide on a separator, so a row left behind
// here would put a line above the first new one.
void UIUpgradeUpgradePanel::ClearRows(engine::GameObject* parent) {
    if (parent == nullptr) {
        return;
    }
    // A copy: destroying a child takes it out of the list.
    const std::vector<engine::GameObject*> rows = parent->Children();
    for (engine::GameObject* row : rows) {
        engine::GameObject::Destroy(row);
    }
}

void UIUpgradeUpgradePanel::AddRow(engine::GameObject* parent,
                                   const std::shared_ptr<const engine::Prefab>& row, std::int32_t attrId,
                                   const std::string& value) const {
    if (parent == nullptr || row == nullptr) {
        return;
    }
    // The separator goes in before each row but the first: three rows give row, line, row, line,
    // row. Without a line template the rows simply follow one another.
    if (m_AttrLine != nullptr && !parent->Children().empty()) {
        engine::Prefab::Instantiate(*m_AttrLine, parent);
    }
    engine::GameObject* object = engine::Prefab::Instantiate(*row, parent);
    if (auto* item = object->GetComponent<UIUpgradeAttrListItem>()) {
        item->SetAttr(attrId, value);
    }
}

void UIUpgradeUpgradePanel::RefreshPartAttrs() {
    // Clearing comes before the look-up, so a level without attributes ends with an empty list and
    // not with the rows of the previous part.
    ClearRows(m_PartAttrParent);
    GlobalData& data = GlobalData::Instance();
    const std::int32_t level = data.RecordSave.GetUpgradeLevel(m_SelectPart);
    const auto* attrs = data.UpgradeConfig.GetLevleUpAttr(ToInt(m_SelectPart.Module), m_SelectPart.Id,
                                                          m_SelectPart.Index, level);
    if (attrs == nullptr) {
        return;
    }
    // Sorted in a copy, as the table's own list is not to be reordered. The stable sort keeps
    // entries with equal ids in table order.
    std::vector<LevelUpAttr> sorted = *attrs;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    const auto& config = data.UpgradeConfig;
    const std::int32_t module = ToInt(m_SelectPart.Module);
    for (const LevelUpAttr& attr : sorted) {
        // Passengers an hour belong to the module as a whole; its totals show them.
        if (attr.Id == ToInt(GameProp::HourEfficiency)) {
            continue;
        }
        const float now = config.GetLevleUpValueNowCount(m_SelectPart, level, attr.Id);
        const float increase =
            config.GetLevleUpValueAddCount(module, m_SelectPart.Id, m_SelectPart.Index, level, attr.Id);
        // A current value of 0 yields an empty text, so such a row shows the increase alone. With
        // no increase either, the row keeps its place with an empty value.
        AddRow(m_PartAttrParent, m_PartAttrItem, attr.Id,
               upgrade::AttributeValueText(now) + upgrade::AttributeIncreaseText(attr.Id, increase));
    }
    if (m_PartAttrParent != nullptr) {
        // The rows were only just added, so the layout is rebuilt at once to give them their
        // places.
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*m_PartAttrParent));
    }
}

void UIUpgradeUpgradePanel::RefreshModuleAttrs() {
    ClearRows(m_ModuleAttrParent);
    // A copy: the rule's list is a scratch list.
    const std::vector<LevelUpAttr> totals = GlobalData::GetModuleAttrList(m_SelectPart);
    for (const LevelUpAttr& attr : totals) {
        // Service time is a part's own figure; summed over the parts it means nothing.
        if (attr.Id == ToInt(GameProp::ConsumeTime)) {
            continue;
        }
        AddRow(m_ModuleAttrParent, m_ModuleAttrItem, attr.Id, upgrade::NumberText(attr.NowCount));
    }
    if (m_ModuleAttrParent != nullptr) {
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectOf(*m_ModuleAttrParent));
    }
}

// The path is check, apply, then redraw. The check is made afresh here because the gray state
// dates from the last refresh, and this time a refusal is explained to the player.
void UIUpgradeUpgradePanel::OnClickedUpgradeBtn() {
    if (!IsUpgrade(true)) {
        return;
    }
    AudioManager::PlaySound("click_button");
    // Kept apart from m_SelectPart so that the steps after Apply still name the part that was
    // upgraded, even if something reacting to it moves the selection.
    const AirportPartData selected = m_SelectPart;
    const UpgradePartAction upgrade{selected};
    // A timed construction switches the panel to the construction page.
    const bool timed = upgrade.StartsConstruction();
    // Apply stands on the left of the "or" and therefore runs for a timed construction too. Only
    // the redraw below is left out then.
    if (!upgrade.Apply().Ok() || timed) {
        return;
    }
    if (selected.Id != 0) {
        if (UIUpgradeListItem* item = ItemOf(selected)) {
            item->Refresh(m_SelectPart);
            if (!item->IsUpFlagShown()) {
                EventManager::Send(GameDefine::UpgradeUISelectChangeEvent, std::any(selected));
            }
        }
    }
    AudioManager::PlaySound("upgrade_item");
    // Id 0 is the main part. Its upgrade redraws the whole list, while another part's upgrade has
    // redrawn just its own item above.
    if (selected.Id == 0) {
        RefreshItems();
    }
    // The new level feeds the bar, the price and attributes, and the module's totals, so all three
    // are read again before the event goes out.
    RefreshLevelProgress();
    RefreshPartView();
    RefreshModuleAttrs();
    EventManager::Send(GameDefine::UpgradeUISelectChangeEvent, std::any(selected));
}

void UIUpgradeUpgradePanel::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "levelProgress", m_LevelProgressPath);
    fields::Read(json, "partMenuList", m_PartMenuListPath);
    fields::Read(json, "levelText", m_LevelTextPath);
    fields::Read(json, "nameText", m_NameTextPath);
    fields::Read(json, "describeText", m_DescribeTextPath);
    fields::Read(json, "maxFlag", m_MaxFlagPath);
    fields::Read(json, "upgrade", m_UpgradePath);
    fields::Read(json, "upgradeBtn", m_UpgradeBtnPath);
    fields::Read(json, "upgradeGoldText", m_UpgradeGoldTextPath);
    fields::Read(json, "partAttrParent", m_PartAttrParentPath);
    fields::Read(json, "moduleAttrParent", m_ModuleAttrParentPath);
    // Templates are loaded right here, unlike the child paths above, which are plain strings until
    // Awake resolves them. Init needs both.
    m_ListItem = ReadTemplate(json, "listItem");
    m_PartAttrItem = ReadTemplate(json, "partAttrItem");
    m_ModuleAttrItem = ReadTemplate(json, "moduleAttrItem");
    m_AttrLine = ReadTemplate(json, "attrLine");
}
