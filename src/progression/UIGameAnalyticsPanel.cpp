/*
 * Shows the day's incomes and four capacity bars as the sheet opens. Awake resolves the widgets
 * from the JSON that Configure kept; Start computes the figures, writes the incomes and hands each
 * capacity figure to ShowBar. The numbers are a snapshot, since nothing here computes them again
 * while the sheet is open. The banner that Start shows is taken away by CloseSheet.
 */
#include "progression/UIGameAnalyticsPanel.h"

#include "data/ToolHelper.h"
#include "data/ZstringHelper.h"
#include "engine/ConfiguredObjects.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "progression/DailyFigures.h"
#include "progression/SheetClose.h"
#include "ui/PanelSlide.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::string_view Context = "UIGameAnalyticsPanel";
constexpr std::string_view UiAtlas = "SpriteAtlas/UIAtlas";
constexpr engine::ui::Color ShortColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::ui::Color NormalColor{0.317f, 0.352f, 0.419f, 1.0f};

// Drops the fraction instead of rounding: 12.9 becomes 12 and -0.5 becomes 0. The value must fit
// in 64 bits, as casting a larger one is undefined.
std::string WholeNumber(double value) {
    return ZstringHelper::FormatMoney(static_cast<std::int64_t>(std::trunc(value)));
}

} // namespace

void UIGameAnalyticsPanel::Configure(const engine::Json& fields) {
    m_Paths = fields;
    if (const auto sprites = fields.find("m_LoadingSprite"); sprites != fields.end() && sprites->is_array()) {
        // Slot 0 is the sprite of a short bar, slot 1 that of a normal one. An entry that is not a
        // string leaves its slot as it was.
        for (std::size_t i = 0; i < 2 && i < sprites->size(); ++i) {
            if ((*sprites)[i].is_string()) {
                m_LoadingSprite[i] = (*sprites)[i].get<std::string>();
            }
        }
    }
}

void UIGameAnalyticsPanel::Awake() {
    engine::GameObject& root = *Owner();
    const auto path = [this](std::string_view key) {
        std::string out;
        engine::ui::fields::Read(m_Paths, key, out);
        return out;
    };
    const auto textAt = [&](std::string_view key) {
        return engine::ComponentAt<engine::ui::Text>(root, path(key), Context);
    };
    const auto fillAt = [&](std::string_view key) {
        return engine::ComponentAt<engine::ui::Image>(root, path(key), Context);
    };
    m_Parent = engine::ObjectAt(root, path("m_Parent"), Context);
    m_SubsidiesText = textAt("m_SubsidiesText");
    m_DealGoldText = textAt("m_DealGoldText");
    m_PlaneTicket = textAt("m_PlaneTicket");
    m_DayProfitText = textAt("m_DayProfitText");
    // Text and fill are looked up separately, and ShowBar tests each by itself, so a bar with one
    // of them missing still shows the other.
    m_People = {textAt("m_PeopleCountText"), fillAt("m_PeopleCountFill")};
    m_Ticket = {textAt("m_TicketCountText"), fillAt("m_TicketCountFill")};
    m_Check = {textAt("m_CheckCountText"), fillAt("m_CheckCountFill")};
    m_PlanePeople = {textAt("m_PlanePeopleCountText"), fillAt("m_PlanePeopleCountFill")};
    if (auto* close = engine::ComponentAt<engine::ui::Button>(root, path("m_CloseBtn"), Context)) {
        close->OnClick().AddListener([this] { OnClickedCloseBtn(); }, Life());
    }
}

void UIGameAnalyticsPanel::Start() {
    const DailyFigures figures = DailyFigures::Compute();
    // Pairing each text with its amount keeps the null test in one place; a new income needs only
    // another row.
    const std::pair<engine::ui::Text*, std::int32_t> incomes[] = {{m_SubsidiesText, figures.Subsidies},
                                                                  {m_DealGoldText, figures.DealGold},
                                                                  {m_PlaneTicket, figures.PlaneTicket},
                                                                  {m_DayProfitText, figures.DayProfit}};
    for (const auto& [text, amount] : incomes) {
        if (text != nullptr) {
            text->SetText(ZstringHelper::FormatMoney(amount));
        }
    }
    ShowBar(m_People, figures.Visitors);
    ShowBar(m_Ticket, figures.TicketDesk);
    ShowBar(m_Check, figures.Check);
    ShowBar(m_PlanePeople, figures.PlaneSeats);
    Platform::ShowBanner(true);
    panelslide::SlideIn(m_Parent);
}

void UIGameAnalyticsPanel::ShowBar(const Bar& bar, const CapacityBar& figure) const {
    // Taken once, so that the text colour and the fill sprite cannot disagree.
    const bool isShort = figure.IsShort();
    if (bar.Text != nullptr) {
        bar.Text->SetText(WholeNumber(figure.Value));
        bar.Text->SetColor(isShort ? ShortColor : NormalColor);
    }
    if (bar.Fill != nullptr) {
        bar.Fill->SetSprite(ToolHelper::LoadSprteFromAtlas(UiAtlas, m_LoadingSprite[isShort ? 0 : 1]));
        // Only the fill is held to 0..1, while the text keeps the real value: a Fill of 1.4 draws
        // a full bar and -0.2 an empty one.
        bar.Fill->SetFillAmount(static_cast<float>(std::clamp(figure.Fill(), 0.0, 1.0)));
    }
}

void UIGameAnalyticsPanel::OnClickedCloseBtn() {
    CloseSheet(*this, m_Parent, m_IsClosing);
}
