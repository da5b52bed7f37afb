/*
 * Opens the upgrade panel on the ticket hall, closes it and reads back the step with which the
 * tutorial panel was opened, for a table of player states. A probe component stands on a small
 * prefab written for the test, so the step can be taken from its panel attribute. The rows
 * expecting no tutorial differ from the first row in one condition, so a wrong result points at
 * that condition.
 */
#include "UpgradeTest.h"
#include "engine/ComponentRegistry.h"
#include "ui/UIBasePanel.h"
#include "upgrade/UIUpgradePanel.h"

#include <gtest/gtest.h>
#include <optional>

using GameDefine::AirportModule;
using GameDefine::GameProp;
using upgradetest::UpgradeTest;

namespace {

// Stands in for the tutorial panel: it only keeps the step it was opened with.
class GuideProbe : public corvel::ui::manager::UIBasePanel {};

class TutorialHint : public UpgradeTest {
protected:
    TutorialHint() {
        // The name must match the "type" in the prefab below, and both must exist before the panel
        // is shown.
        engine::ComponentRegistry::Register<GuideProbe>("GuideProbe");
        Resources.Write("UIPrefabs/UIGuide/UIGuidePanel.json",
                        R"({"name": "UIGuidePanel", "components": [{"type": "GuideProbe"}]})");
    }
    // Closes the upgrade panel with its close button; the step the tutorial was offered with, if any.
    std::optional<std::int32_t> CloseAndSeeHint() {
        // A panel that fails to open also yields no step, so the failure is recorded here; rows
        // expecting no tutorial would otherwise pass.
        if (Open({AirportModule::TicketModule, 0, 0}) == nullptr) {
            ADD_FAILURE() << "the upgrade panel did not open";
            return std::nullopt;
        }
        Tap("UIUpgradePanel/Parent/Header/CloseBtn");
        Step(0.6);
        engine::GameObject* guide = engine::GameObject::Find("Canvas/GuideLayer/UIGuidePanel");
        if (guide == nullptr) {
            return std::nullopt;
        }
        const auto* step = guide->GetComponent<GuideProbe>()->PanelAttr()->DataAs<std::int32_t>();
        std::optional<std::int32_t> shown = step != nullptr ? std::optional(*step) : std::nullopt;
        // The step points into the panel's attribute, so it is copied before this. Left alive,
        // this guide would be found again in the next case.
        engine::GameObject::Destroy(guide);
        return shown;
    }
};

TEST_F(TutorialHint, ClosingOffersTheRouteTutorialOnceThePlayerCanAffordIt) {
    struct Case {
        const char* Name;
        std::int64_t Gold;
        std::int64_t Grade;
        std::int64_t SparePower;
        bool SecondLineOpen;
        bool Guiding;
        std::int32_t AirportLevel;
        std::optional<std::int32_t> Step;
    };
    // The limits are inclusive: 21000 gold, grade 80 and 5 spare power pass, one less of one of
    // them does not.
    const Case cases[] = {
        {"all met, airport at 1", 21000, 80, 5, false, false, 1, 56},
        {"all met, airport at 2", 21000, 80, 5, false, false, 2, 61},
        {"too little gold", 20999, 80, 5, false, false, 1, std::nullopt},
        {"too low a grade", 21000, 79, 5, false, false, 1, std::nullopt},
        {"too little spare power", 21000, 80, 4, false, false, 1, std::nullopt},
        {"route 2 already open", 21000, 80, 5, true, false, 1, std::nullopt},
        {"a tutorial running", 21000, 80, 5, false, true, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAmount(GameProp::GoldProp, c.Gold);
        SetAmount(GameProp::AirportGrade, c.Grade);
        SetAmount(GameProp::PowerAddProp, 40);
        // Spare power is what is added minus what is in use: 40 - 35 leaves 5.
        SetAmount(GameProp::PowerSubProp, 40 - c.SparePower);
        Save().SetLineLock(2, c.SecondLineOpen);
        Hub().IsGuide = c.Guiding;
        SetBuilt(AirportModule::AirportModule, c.AirportLevel);
        EXPECT_EQ(CloseAndSeeHint(), c.Step);
    }
}

} // namespace
