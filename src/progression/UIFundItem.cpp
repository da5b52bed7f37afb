/*
 * Draws one fund rung and handles the press on its claim button. Init copies the table row and the
 * save record into the item, and Fill paints the widgets from those copies and the current airport
 * grade. A press is checked here, but the claim itself is left to the owner's callback; afterwards
 * the item rereads its record and repaints.
 */
#include "progression/UIFundItem.h"

#include "audio/AudioManager.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/ToolHelper.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "progression/FundActions.h"
#include "ui/UITipsPanel.h"

namespace {
constexpr std::string_view Context = "UIFundItem";
}

void UIFundItem::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    ConfigureItem(fields);
    f::Read(fields, "m_BarImg", m_Paths.BarImg);
    f::Read(fields, "m_LevelText", m_Paths.LevelText);
    f::Read(fields, "m_RewardIcon", m_Paths.RewardIcon);
    f::Read(fields, "m_RewardCount", m_Paths.RewardCount);
    f::Read(fields, "m_ClaimBtn", m_Paths.ClaimBtn);
    f::Read(fields, "m_NotCompleted", m_Paths.NotCompleted);
    if (const auto colors = fields.find("m_PropColorList"); colors != fields.end() && colors->is_array()) {
        // Entries past the second are ignored, and a shorter list leaves the remaining colour at
        // its default.
        for (std::size_t i = 0; i < 2 && i < colors->size(); ++i) {
            // Read looks a value up by key, so the array element is wrapped in a one-field object
            // to pass through the same parsing.
            f::Read(engine::Json{{"c", (*colors)[i]}}, "c", m_PropColorList[i]);
        }
    }
}

void UIFundItem::Awake() {
    UIBaseListViewItem::Awake();
    engine::GameObject& root = *Owner();
    m_BarImg = engine::ComponentAt<engine::ui::Image>(root, m_Paths.BarImg, Context);
    m_LevelText = engine::ComponentAt<engine::ui::Text>(root, m_Paths.LevelText, Context);
    m_RewardIcon = engine::ComponentAt<engine::ui::Image>(root, m_Paths.RewardIcon, Context);
    m_RewardCount = engine::ComponentAt<engine::ui::Text>(root, m_Paths.RewardCount, Context);
    m_ClaimBtn = engine::ComponentAt<engine::ui::Button>(root, m_Paths.ClaimBtn, Context);
    m_NotCompleted = engine::ObjectAt(root, m_Paths.NotCompleted, Context);
    if (m_ClaimBtn != nullptr) {
        m_ClaimBtn->OnClick().AddListener([this] { OnClickedClaimBtn(); }, Life());
    }
}

void UIFundItem::Init(const FundConfigData::FundData& config, const RecordSaveData::FundData& data,
                      ClaimCallback call) {
    // The same item can be initialised again on a refresh, so all three are replaced before Fill
    // repaints.
    m_ConfigData = config;
    m_SaveData = data;
    m_OnClickedClaim = std::move(call);
    Fill();
}

void UIFundItem::Fill() {
    GlobalData& data = GlobalData::Instance();
    // Written as "not less than", so an equal grade counts: a rung of level 5 is reached at grade
    // 5, not at 4.
    const bool reached =
        !(data.RecordSave.GetGamePropCount(GameDefine::GameProp::AirportGrade) < Decimal(m_ConfigData.Level));
    const bool claimed = m_SaveData.Finished;
    if (m_LevelText != nullptr) {
        m_LevelText->SetText(std::to_string(m_ConfigData.Level));
    }
    if (m_RewardIcon != nullptr) {
        m_RewardIcon->SetSprite(ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Common,
                                                               std::to_string(m_ConfigData.Reward.Id)));
    }
    if (m_ClaimBtn != nullptr) {
        // Whether the fund is bought plays no part here: the button stays live on a reached rung
        // so that a press can bring up the tip.
        m_ClaimBtn->SetInteractable(reached && !claimed);
    }
    if (m_NotCompleted != nullptr) {
        m_NotCompleted->SetLocalScale(glm::vec3(0.0f));
    }
    if (m_BarImg != nullptr) {
        m_BarImg->SetSprite(
            ToolHelper::LoadSprteFromAtlas(DataFilePath::Atlas_Fund, claimed ? "list_db_gray" : "list_db"));
    }
    if (m_RewardCount != nullptr) {
        m_RewardCount->SetText("+" + ZstringHelper::FormatMoney(m_ConfigData.Reward.Count));
        m_RewardCount->SetColor(m_PropColorList[claimed ? 1 : 0]);
    }
}

void UIFundItem::OnClickedClaimBtn() {
    AudioManager::PlaySound("click_button");
    const ActionCheck check = ClaimFundAction{m_ConfigData.Index}.Check();
    // Locked has two causes, told apart by MissingProp: NullProp means the fund is not bought,
    // AirportGrade that the grade is too low. Only the first shows the tip; the second ends at the
    // Ok test below.
    if (check.Refusal == ActionRefusal::Locked && check.MissingProp == GameDefine::GameProp::NullProp) {
        // Not bought yet: say what the fund is for instead.
        UITipsPanel::ShowTips(0, GlobalData::GetLanguage("Fund_Tips"));
        return;
    }
    if (!check.Ok()) {
        return;
    }
    AudioManager::PlaySound("get_gem");
    if (m_OnClickedClaim && m_RewardIcon != nullptr) {
        m_OnClickedClaim(*this, *m_RewardIcon->Owner());
    }
    // UIFundPanel's callback applies the claim before it returns, so the record read here is
    // already marked finished and Fill greys the row. The old copy would still show it as
    // claimable.
    m_SaveData = GlobalData::Instance().RecordSave.GetFundData(m_ConfigData.Index);
    Fill();
}
