/*
 * Ties a panel to what is needed to open it: a constructor turns the constant Path into a string,
 * wraps the typed argument in a std::any for the UIAttr base and names a layer. The opener builds
 * the record and hands it to the manager, as UITipsPanel::ShowTips does; the panel reads the data
 * back later, as UITipsPanel::Start does with DataAs. The any hides the type from the compiler, so
 * a constructor's parameter type and the type its panel asks for must change together.
 */
#pragma once

// The argument record of every panel of the game: each fixes its panel's asset path and layer and
// takes the data that panel expects.

#include "data/SharedRecords.h"
#include "ui/UIAttr.h"
#include "ui/UICreateTipsData.h"

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

// Only pointers to these two types pass through the records, so declarations are enough here; code
// that uses what they point to must include the full types itself.
class UIFlyPropList;
namespace engine {
class GameObject;
}

// Data: the speed-up button's result handler.
class UIAddSpeedAttr : public corvel::ui::manager::UIAttr {
public:
    // Path is a compile-time constant and can be read without building a record. The conversion in
    // the constructor is spelled out because a string_view does not turn into a std::string
    // implicitly.
    static constexpr std::string_view Path = "UIPrefabs/UIAddSpeed/UIAddSpeedPanel";
    // The any ends up holding exactly std::function<void(bool)>, because a lambda is converted to
    // the parameter type first. An empty function still makes an any with a value, so a reader has
    // to test the function itself before calling it.
    explicit UIAddSpeedAttr(std::function<void(bool)> onResult)
        : UIAttr(std::string(Path), std::move(onResult), corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIAdditionalPeopleAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIAdditionalPeople/UIAdditionalPeoplePanel";
    // An empty any marks a panel that takes nothing. Giving it data later needs a constructor
    // parameter here as well as a read of the same type in the panel.
    UIAdditionalPeopleAttr()
        : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the plane id.
class UIAssignAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIAssign/UIAssignPanel";
    // explicit keeps a bare number from turning into this record. Several records take an int32_t
    // plane id and look alike at the call, so the class name is what picks the panel.
    explicit UIAssignAttr(std::int32_t planeId)
        : UIAttr(std::string(Path), planeId, corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIDebugAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIDebug/UIDebugPanel";
    // Passes the Guide layer, as UIGuideAttr does, and not the Dailog layer that most records here
    // use.
    UIDebugAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Guide) {}
};

class UITestAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIDebug/UITestPanel";
    // Shares the UIDebug asset folder with UIDebugAttr but goes to the Load layer, like
    // UILoadingAttr and UIShortTipsAttr.
    UITestAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Load) {}
};

// Data: the HUD's flying-prop list.
class UIFundAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIFund/UIFundPanel";
    // Stores the bare pointer: the record neither owns the list nor keeps it alive, so the list
    // must outlast the panel's use of it. A null argument still makes an any with a value, of type
    // UIFlyPropList*, so a reader has to test the pointer too.
    explicit UIFundAttr(UIFlyPropList* flyPropList)
        : UIAttr(std::string(Path), flyPropList, corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIGameAnalyticsAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIGameAnalytics/UIGameAnalyticsPanel";
    UIGameAnalyticsAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the tutorial step to start at.
class UIGuideAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIGuide/UIGuidePanel";
    // The any holds a std::int32_t. any_cast compares exact types, so a read as an enum or another
    // integer type fails even when the number would fit.
    explicit UIGuideAttr(std::int32_t step)
        : UIAttr(std::string(Path), step, corvel::ui::manager::LayerDepth::Guide) {}
};

class UILoadingAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UILoading/UILoadingPanel";
    UILoadingAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Load) {}
};

// Data: the HUD's top bar object ("Canvas/NormalLayer/UIGamePanel/UpBar"), which carries the
// flying-prop list.
class UILoanAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UILoan/UILoanPanel";
    // Takes the bar object and not its list component, so a reader has to look the component up.
    // UITipsPanel::OnClickedFreeBtn finds the object by path and builds this record only when it
    // exists; the pointer is not owned here.
    explicit UILoanAttr(engine::GameObject* upBar)
        : UIAttr(std::string(Path), upBar, corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the plane id.
class UIModifyPerkAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIModifyPerk/UIModifyPerkPanel";
    explicit UIModifyPerkAttr(std::int32_t planeId)
        : UIAttr(std::string(Path), planeId, corvel::ui::manager::LayerDepth::Dailog) {}
};

// The three gift packs are three assets of one panel, UINewGiftPanel.
class UINewGiftAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UINewGift/UINewGiftPanel";
    UINewGiftAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Differs from UINewGiftAttr in the asset alone. The path is fixed per class and the record
// carries no data, so each pack needs a class of its own.
class UIAdvancedGiftAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UINewGift/UIAdvancedGiftPanel";
    UIAdvancedGiftAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIMasterGiftAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UINewGift/UIMasterGiftPanel";
    UIMasterGiftAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Its asset lies in the UINewGift folder too, so renaming that folder touches four records and not
// just the three gift packs.
class UIPlanePackageAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UINewGift/UIPlanePackagePanel";
    UIPlanePackageAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the counted absence.
class UIOfflineProfitAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIOfflineProfit/UIOfflineProfitPanel";
    // The any holds std::chrono::seconds, not an integer, and must be read back as that type.
    // Coarser durations convert on the way in, so std::chrono::hours(2) arrives as 7200 seconds;
    // milliseconds do not compile without a cast.
    explicit UIOfflineProfitAttr(std::chrono::seconds absence)
        : UIAttr(std::string(Path), absence, corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIPlaneListAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIPlaneList/UIPlaneListPanel";
    UIPlaneListAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the plane id.
class UIPlaneAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIPlaneAttr/UIPlaneAttrPanel";
    // Attr belongs to the panel's own name here: the asset is UIPlaneAttrPanel, and the class adds
    // no second suffix.
    explicit UIPlaneAttr(std::int32_t planeId)
        : UIAttr(std::string(Path), planeId, corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIPlaneLinesAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIPlaneLines/UIPlaneLinesPanel";
    UIPlaneLinesAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIPlaneTimeTableAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIPlaneTimeTable/UIPlaneTimeTablePanel";
    UIPlaneTimeTableAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIRateUsAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIRateUs/UIRateUsPanel";
    UIRateUsAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

class UISettingAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UISetting/UISettingPanel";
    UISettingAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the shop page to show (0 plane chests, 1 gems, 4 offline managers...).
class UIShopAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIShop/UIShopPanel";
    // The page number reaches the panel exactly as given; its range is a matter between the caller
    // and the panel.
    explicit UIShopAttr(std::int32_t page)
        : UIAttr(std::string(Path), page, corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the plane id.
class UIShopShowPlaneAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIShop/UIShopShowPlanePanel";
    explicit UIShopShowPlaneAttr(std::int32_t planeId)
        : UIAttr(std::string(Path), planeId, corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the HUD's flying-prop list.
class UITaskAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UITask/UITaskPanel";
    explicit UITaskAttr(UIFlyPropList* flyPropList)
        : UIAttr(std::string(Path), flyPropList, corvel::ui::manager::LayerDepth::Dailog) {}
};

class UIShortTipsAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UITips/UIShortTipsPanel";
    // Carries no message: UIShortTipsPanel reads none from its record and takes the language key
    // from the ShowShortTips event, so one opening serves many notices.
    UIShortTipsAttr() : UIAttr(std::string(Path), std::any(), corvel::ui::manager::LayerDepth::Load) {}
};

// The shortage dialog; opened through the panel stack.
class UITipsAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UITips/UITipsPanel";
    // Taken by value and moved on, so a caller that gives up its record, as UITipsPanel::ShowTips
    // does, need not copy the text or the callbacks.
    explicit UITipsAttr(UICreateTipsData tips)
        : UIAttr(std::string(Path), std::move(tips), corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the part whose requirements are shown.
class UIUpgradeTipsAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UITips/UIUpgradeTipsPanel";
    // The any keeps its own AirportPartData, copied while the record is built, so the caller's
    // variable may go out of scope before the panel reads it.
    explicit UIUpgradeTipsAttr(AirportPartData part)
        : UIAttr(std::string(Path), part, corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the focused module.
class UIUpgradeAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIUpgrade/UIUpgradePanel";
    // Carries the same type as UIUpgradeTipsAttr although the two open different panels, so only
    // the class chosen at the call tells them apart.
    explicit UIUpgradeAttr(AirportPartData part)
        : UIAttr(std::string(Path), part, corvel::ui::manager::LayerDepth::Dailog) {}
};

// Data: the HUD's flying-prop list.
class UIVideoProfitAttr : public corvel::ui::manager::UIAttr {
public:
    static constexpr std::string_view Path = "UIPrefabs/UIVideoProfit/UIVideoProfitPanel";
    // Borrows the list as UIFundAttr and UITaskAttr do; a change to how the list is handed over
    // touches all three records.
    explicit UIVideoProfitAttr(UIFlyPropList* flyPropList)
        : UIAttr(std::string(Path), flyPropList, corvel::ui::manager::LayerDepth::Dailog) {}
};
