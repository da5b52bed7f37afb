/*
 * Runs a two-step review prompt. Configure copies paths and sprite names out of the prefab's JSON,
 * Awake turns the paths into pointers and hooks up the clicks, and Start shows the like page with
 * the star page hidden. A yes swaps the two pages, a refusal opens a mail and closes, and star
 * clicks change m_StarCount and repaint the row. Ok either asks for the in-app review and waits
 * for the RateUs event, or opens the store page and closes at once. Every way out ends in Close,
 * which acts a single time.
 */
#include "progression/UIRateUsPanel.h"

#include "audio/AudioManager.h"
#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "data/Settings.h"
#include "data/ToolHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "platform/Platform.h"
#include "platform/WebPage.h"
#include "progression/PanelButtons.h"
#include "ui/PanelBody.h"
#include "ui/UIManager.h"

using corvel::ui::manager::UIManager;

namespace {

constexpr std::string_view Context = "UIRateUsPanel";
constexpr std::string_view UiAtlas = "SpriteAtlas/UIAtlas";

} // namespace

void UIRateUsPanel::Configure(const engine::Json& fields) {
    namespace f = engine::ui::fields;
    f::Read(fields, "m_Parent", m_Paths.Parent);
    f::Read(fields, "m_LikePage", m_Paths.LikePage);
    f::Read(fields, "m_RateUsPage", m_Paths.RateUsPage);
    f::Read(fields, "m_StarList", m_Paths.Stars);
    f::Read(fields, "m_StarCount", m_StarCount);
    f::Read(fields, "m_StarOn", m_StarOn);
    f::Read(fields, "m_StarOff", m_StarOff);
    if (const auto buttons = fields.find("buttons"); buttons != fields.end() && buttons->is_object()) {
        m_Paths.Buttons = *buttons;
    }
}

void UIRateUsPanel::Awake() {
    engine::GameObject& root = *Owner();
    m_Parent = engine::ObjectAt(root, m_Paths.Parent, Context);
    m_LikePage = engine::ObjectAt(root, m_Paths.LikePage, Context);
    m_RateUsPage = engine::ObjectAt(root, m_Paths.RateUsPage, Context);
    for (std::size_t i = 0; i < m_Paths.Stars.size(); ++i) {
        auto* star = engine::ComponentAt<engine::ui::Image>(root, m_Paths.Stars[i], Context);
        // A star that was not found is still stored, as null, so that positions in m_StarList keep
        // matching the configured order that ShowStars counts by.
        m_StarList.push_back(star);
        if (auto* button = star != nullptr ? star->Owner()->GetComponent<engine::ui::Button>() : nullptr) {
            // Positions count from 0 but the handler takes a number of stars, so the image at
            // position 3 reports 4. The index is captured by value because the loop variable is
            // gone by the time of a click.
            button->OnClick().AddListener([this, i] { OnClickedStar(static_cast<int>(i) + 1); }, Life());
        }
    }
    BindButtons(*this, m_Paths.Buttons,
                {{"Like", [this] { OnClickedLikeBtn(); }},
                 {"NotLike", [this] { OnClickedNotLikeBtn(); }},
                 {"Later", [this] { OnClickedNotLikeBtn(); }},
                 {"Ok", [this] { OnClickedOkBtn(); }},
                 {"Close", [this] { OnClickedCloseBtn(); }}},
                Context);
}

void UIRateUsPanel::OnEnable() {
    EventManager::Add(GameDefine::RateUsEvent, this, &UIRateUsPanel::OnRateUs);
}

void UIRateUsPanel::OnDisable() {
    EventManager::Remove(GameDefine::RateUsEvent, this, &UIRateUsPanel::OnRateUs);
}

void UIRateUsPanel::Start() {
    if (m_LikePage != nullptr) {
        m_LikePage->SetActive(true);
    }
    if (m_RateUsPage != nullptr) {
        m_RateUsPage->SetActive(false);
    }
    ShowStars();
    panelbody::BounceIn(m_Parent);
}

void UIRateUsPanel::ShowStars() {
    for (std::size_t i = 0; i < m_StarList.size(); ++i) {
        if (m_StarList[i] != nullptr) {
            // With m_StarCount at 3, positions 0, 1 and 2 are lit and 3 and 4 are not. A count of
            // 0 lights none, and one beyond the list lights the whole row.
            const bool lit = static_cast<int>(i) < m_StarCount;
            m_StarList[i]->SetSprite(ToolHelper::LoadSprteFromAtlas(UiAtlas, lit ? m_StarOn : m_StarOff));
        }
    }
}

void UIRateUsPanel::OnClickedLikeBtn() {
    AudioManager::PlaySound("click_button");
    if (m_LikePage != nullptr) {
        m_LikePage->SetActive(false);
    }
    if (m_RateUsPage != nullptr) {
        m_RateUsPage->SetActive(true);
    }
}

// Serves both the "NotLike" and the "Later" button, so postponing also opens the mail. The subject
// joins product name and version with a space.
void UIRateUsPanel::OnClickedNotLikeBtn() {
    AudioManager::PlaySound("click_button");
    const std::string subject =
        Settings::GetString("Product.Name", "Skyhub") + " " + Settings::GetString("Product.Version", "");
    WebPage::OpenMail(Settings::GetString(WebPage::SupportMailKey, ""), subject);
    Close();
}

void UIRateUsPanel::OnClickedStar(int index) {
    AudioManager::PlaySound("click_button");
    m_StarCount = index;
    ShowStars();
}

void UIRateUsPanel::OnClickedOkBtn() {
    AudioManager::PlaySound("click_button");
    // However many stars: the store takes the real review.
    if (Platform::GetAndroidOSVesion() > InAppReviewOSVersion) {
        // Stays open until the review is reported ("RateUs").
        Platform::ShowRateUs();
        return;
    }
    WebPage::OpenSetting(WebPage::StorePageKey);
    Close();
}

void UIRateUsPanel::OnClickedCloseBtn() {
    AudioManager::PlaySound("close_ui");
    Close();
}

void UIRateUsPanel::OnRateUs(const std::any& /*arg*/) {
    Close();
}

void UIRateUsPanel::Close() {
    if (m_IsClosing) {
        return;
    }
    // Set before the shrink begins, so a second click or a RateUs event during the animation
    // cannot start another one.
    m_IsClosing = true;
    // The callback holds its own copy of the panel's attr and does not touch the panel itself; the
    // manager is looked up only when the animation is over, and may be gone by then.
    panelbody::ShrinkAway(m_Parent, *this, [attr = PanelAttr()] {
        if (UIManager* manager = UIManager::Instance()) {
            manager->ClosePanel(attr.get());
        }
    });
}
