/*
 * Opens a panel for a play script by its name, through the same event or button handler that the
 * game uses. CanOpen judges the name and the arguments alone and needs no running scene, so a
 * script can be checked in advance. Open repeats that check first and relies on it afterwards,
 * then either sends the part event or calls a handler on the GameScene component of the main
 * screen.
 */
#include "app/ScriptPanels.h"

#include "app/PlayScript.h"
#include "core/EventManager.h"
#include "data/GameDefine.h"
#include "data/SharedRecords.h"
#include "engine/GameObject.h"
#include "screens/GameScene.h"

#include <array>
#include <optional>

namespace {

using Handler = void (GameScene::*)();

struct HudPanel {
    std::string_view Panel;
    Handler Open;
};

constexpr std::string_view UpgradePanel = "UIUpgradePanel";
// The shop opens on its plane-chest page from the shop button and on its gem page from the "+"
// beside the gems.
constexpr std::string_view ShopPanel = "UIShopPanel";
constexpr std::string_view MainScreenObject = "MainScreen";

// Panels whose button needs no choice: a new one takes a row here and a higher count. The upgrade
// and shop panels stay out because they take arguments.
const std::array<HudPanel, 9> HudPanels{{
    {"UITaskPanel", &GameScene::OnClickedTaskBtn},
    {"UIFundPanel", &GameScene::OnClickedFundBtn},
    {"UIPlaneListPanel", &GameScene::OnClickedPlaneListBtn},
    {"UIPlaneLinesPanel", &GameScene::OnClickedPlaneLinesBtn},
    {"UIPlaneTimeTablePanel", &GameScene::OnClickedPlaneBtn},
    {"UINewGiftPanel", &GameScene::OnClickedNewGiftBtn},
    {"UIVideoProfitPanel", &GameScene::OnClickedVideoProfitBtn},
    {"UIGameAnalyticsPanel", &GameScene::OnClickedAnalyticsBtn},
    {"UISettingPanel", &GameScene::OnClickedSettingBtn},
}};

// MODULE, or MODULE ID INDEX.
std::optional<AirportPartData> UpgradeTarget(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1 && arguments.size() != 3) {
        return std::nullopt;
    }
    // Missing values stay 0, so "4" alone gives module 4 with ID 0 and INDEX 0, while "4 2 1"
    // fills all three.
    std::array<std::int32_t, 3> numbers{0, 0, 0};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        auto number = playscript::WholeNumber(arguments[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    // The range is tested before the cast, so no number outside the enum's first and last module
    // gets through. The message in CanOpen spells the range out as 0 to 10 and must change along
    // with these bounds.
    if (numbers[0] < ToInt(GameDefine::AirportModule::PowerModule) ||
        numbers[0] > ToInt(GameDefine::AirportModule::AirportModule)) {
        return std::nullopt;
    }
    return AirportPartData{static_cast<GameDefine::AirportModule>(numbers[0]), numbers[1], numbers[2]};
}

const HudPanel* FindHudPanel(std::string_view panel) {
    for (const HudPanel& hud : HudPanels) {
        if (hud.Panel == panel) {
            return &hud;
        }
    }
    return nullptr;
}

std::string KnownPanels() {
    std::string names = std::string(UpgradePanel) + ", " + std::string(ShopPanel);
    for (const HudPanel& hud : HudPanels) {
        names += ", " + std::string(hud.Panel);
    }
    return names;
}

} // namespace

namespace scriptpanels {

bool CanOpen(std::string_view panel, const std::vector<std::string>& arguments, std::string& reason) {
    if (panel == UpgradePanel) {
        if (!UpgradeTarget(arguments)) {
            reason = "open UIUpgradePanel needs MODULE (0 to 10), or MODULE ID INDEX";
            return false;
        }
        return true;
    }
    if (panel == ShopPanel) {
        // The page is compared as text, so "01" is refused although it is a whole number.
        if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0] != "0" && arguments[0] != "1")) {
            reason = "open UIShopPanel takes its page: 0 (plane chests, the default) or 1 (gems)";
            return false;
        }
        return true;
    }
    if (FindHudPanel(panel) != nullptr) {
        if (!arguments.empty()) {
            reason = "open " + std::string(panel) + " takes nothing after it";
            return false;
        }
        return true;
    }
    reason = "no panel \"" + std::string(panel) + "\" to open (known: " + KnownPanels() + ")";
    return false;
}

bool Open(std::string_view panel, const std::vector<std::string>& arguments, std::string& reason) {
    // This makes the dereferences below valid: past it, UpgradeTarget holds a value for the
    // upgrade panel, and FindHudPanel is not null for any name but the upgrade and shop panels.
    if (!CanOpen(panel, arguments, reason)) {
        return false;
    }
    if (panel == UpgradePanel) {
        // The event carries an AirportPartData inside the any, so a receiver must cast to exactly
        // that type. This path comes before the search for the main screen because it does not
        // need it.
        EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(*UpgradeTarget(arguments)));
        return true;
    }
    engine::GameObject* object = engine::GameObject::Find(MainScreenObject);
    // A missing object and an object without the component both end as null and share one message.
    auto* screen = object != nullptr ? object->GetComponent<GameScene>() : nullptr;
    if (screen == nullptr) {
        reason = "the main screen is not up, so its buttons cannot open " + std::string(panel);
        return false;
    }
    // The shop has to return here: it has no row in HudPanels, so the lookup below would give null
    // for it.
    if (panel == ShopPanel) {
        bool gems = arguments.size() == 1 && arguments[0] == "1";
        gems ? screen->OnClickedBuyGemsBtn() : screen->OnClickedShopBtn();
        return true;
    }
    (screen->*FindHudPanel(panel)->Open)();
    return true;
}

} // namespace scriptpanels
