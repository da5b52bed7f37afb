/*
 * Checks the build and upgrade rules without opening the panel. The first two tests give amounts
 * and levels to the save, create an action for a part and compare the refusal its Check returns,
 * using a small table written for them in place of the shipped one. The last test needs no game
 * state and compares the texts made for attribute values and their increases.
 */
#include "upgrade/UpgradeRules.h"

#include "UpgradeTest.h"
#include "core/PartActions.h"

#include <gtest/gtest.h>

using GameDefine::AirportModule;
using GameDefine::GameProp;
using upgradetest::UpgradeTest;

namespace {

// Parts made for the affordability test: the smoking room draws 3 power before its gold, the
// toilets 2 power, the supermarket has no requirement, the VIP lounge needs the smoking room at 2,
// a smoking-room part costs gems, and the restaurant is at its top level.
constexpr std::string_view FacilityTable = R"([
{"Module":1,"Id":0,"Index":0,"MaxLevel":3,
 "LevelUpDemand":[{"Level":0,"Module":10,"TargetLevel":0}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10007,"Count":3},{"Id":10000,"Count":100}]}]},
{"Module":5,"Id":0,"Index":0,"MaxLevel":3,
 "LevelUpDemand":[{"Level":0,"Module":10,"TargetLevel":0}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10007,"Count":2}]}]},
{"Module":3,"Id":0,"Index":0,"MaxLevel":3,
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10000,"Count":10}]}]},
{"Module":4,"Id":0,"Index":0,"MaxLevel":3,
 "LevelUpDemand":[{"Level":0,"Module":1,"TargetLevel":2}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10000,"Count":10}]}]},
{"Module":1,"Id":1,"Index":0,"MaxLevel":3,
 "LevelUpDemand":[{"Level":0,"Module":10,"TargetLevel":0}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10001,"Count":5}]}]},
{"Module":2,"Id":0,"Index":0,"MaxLevel":0,
 "LevelUpDemand":[{"Level":0,"Module":10,"TargetLevel":0}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10000,"Count":10}]}]}
])";

class UpgradeRules : public UpgradeTest {
protected:
    // The table goes to the base fixture, so the modules and prices in these tests are those
    // listed above.
    UpgradeRules() : UpgradeTest(FacilityTable) {}
};

TEST_F(UpgradeRules, TheAffordabilityTestChecksPricesInOrderThenTheRequirement) {
    struct Case {
        const char* Name;
        AirportPartData Part;
        std::int64_t Gold;
        std::int64_t PowerInUse;
        std::int64_t Gems;
        std::int32_t SmokingLevel;
        ActionRefusal Refusal;
        std::int32_t MissingProp;
    };
    using R = ActionRefusal;
    // Spare power is 20 minus the amount in use. With 18 in use 2 are left, so a price of 3 is
    // refused and one of 2 passes, since an exact match is enough. Prices are compared in the
    // order the table lists them, so the smoking room reports power, 10007, even when gold is
    // missing too.
    const Case cases[] = {
        {"3 more power on 18 of 20",
         {AirportModule::SmokingModule, 0, 0},
         1000,
         18,
         0,
         0,
         R::NotEnoughProp,
         10007},
        {"2 more power on 18 of 20", {AirportModule::ToiletModule, 0, 0}, 1000, 18, 0, 0, R::None, 0},
        {"power is checked before gold",
         {AirportModule::SmokingModule, 0, 0},
         0,
         18,
         0,
         0,
         R::NotEnoughProp,
         10007},
        {"then gold", {AirportModule::SmokingModule, 0, 0}, 99, 17, 0, 0, R::NotEnoughProp, 10000},
        {"everything paid", {AirportModule::SmokingModule, 0, 0}, 100, 17, 0, 0, R::None, 0},
        {"gems", {AirportModule::SmokingModule, 1, 0}, 0, 0, 4, 0, R::NotEnoughProp, 10001},
        {"no requirement for the level",
         {AirportModule::SupermarketModule, 0, 0},
         1000,
         0,
         0,
         0,
         R::Invalid,
         0},
        {"the requirement unmet", {AirportModule::VipLoungeModule, 0, 0}, 1000, 0, 0, 1, R::Locked, 0},
        {"the requirement met", {AirportModule::VipLoungeModule, 0, 0}, 1000, 0, 0, 2, R::None, 0},
        {"not in the table", {AirportModule::CheckModule, 0, 0}, 1000, 0, 0, 0, R::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetAmount(GameProp::GoldProp, c.Gold);
        SetAmount(GameProp::PowerAddProp, 20);
        SetAmount(GameProp::PowerSubProp, c.PowerInUse);
        SetAmount(GameProp::GemstoneProp, c.Gems);
        // The table prices the smoking room only at level 0, so its own cases need it there. For
        // the lounge it is the requirement: level 1 is refused as Locked, level 2 passes.
        Save().SetUpgradeLevel(1, 0, 0, c.SmokingLevel);
        // Only Check is called, so these cases ask whether the building would be accepted and do
        // not carry it out.
        const ActionCheck check = BuildPartAction{c.Part}.Check();
        EXPECT_EQ(check.Refusal, c.Refusal) << check.Reason;
        // The missing prop is named only for NotEnoughProp; the other results are expected to
        // leave it at 0.
        EXPECT_EQ(ToInt(check.MissingProp), c.MissingProp);
        Save().SetUpgradeLevel(1, 0, 0, 0);
    }
}

TEST_F(UpgradeRules, AnUpgradeAlsoNeedsThePartBelowItsTopLevel) {
    SetAmount(GameProp::GoldProp, 1000);
    // The restaurant's top level is 0 and it stands at 0. Building does not look at the top level,
    // so it passes, while the upgrade is refused as AlreadyDone.
    EXPECT_EQ((BuildPartAction{{AirportModule::RestaurantModule, 0, 0}}.Check()).Refusal,
              ActionRefusal::None);
    EXPECT_EQ((UpgradePartAction{{AirportModule::RestaurantModule, 0, 0}}.Check()).Refusal,
              ActionRefusal::AlreadyDone);
    // A row without a requirement entry for the level counts as Invalid, not as free of
    // requirements, although 1000 gold would pay its price of 10.
    EXPECT_EQ((UpgradePartAction{{AirportModule::SupermarketModule, 0, 0}}.Check()).Refusal,
              ActionRefusal::Invalid);
}

TEST(AttributeTexts, ValuesAndColouredIncreases) {
    struct Case {
        std::int32_t Attr;
        float Value;
        float Increase;
        std::string Text;
    };
    // The colour says better or worse, not up or down: for 10004 and 10008 a decrease is green and
    // an increase red. A zero increase adds no text, and a zero value with an increase shows the
    // increase alone. Below one, two decimals are kept, as in 0.35, and trailing zeros are
    // dropped.
    const Case cases[] = {
        {10003, 5.9f, 7.0f, "5.9<#60FF00>+7</color>"},
        {10008, 2.0f, 2.0f, "2<#FF0000>+2</color>"},
        {10004, 6.0f, -0.3f, "6<#60FF00>-0.3</color>"},
        {10002, 1200.0f, 0.0f, "1,200"},
        {10002, 0.0f, 6.0f, "<#60FF00>+6</color>"},
        {10006, 0.35f, 0.05f, "0.35<#60FF00>+0.05</color>"},
        {10002, 12500000.0f, 0.0f, "12,500,000"},
        // A longer service or less of a good figure is worse: red.
        {10004, 7.5f, 5.0f, "7.5<#FF0000>+5</color>"},
        {10008, 3.0f, -1.0f, "3<#60FF00>-1</color>"},
        {10003, 4.0f, -1.0f, "4<#FF0000>-1</color>"},
        // No float noise: whole from ten, one decimal from one.
        {10005, 5.55f, 0.0f, "5.6"},
        {10002, 400919.4f, 17.25f, "400,919<#60FF00>+17</color>"},
    };
    for (const Case& c : cases) {
        // Joined without a space, as the panel's rows show them: 2 with an increase of 2 becomes
        // the 2 followed at once by the coloured +2.
        EXPECT_EQ(upgrade::AttributeValueText(c.Value) + upgrade::AttributeIncreaseText(c.Attr, c.Increase),
                  c.Text);
    }
}

} // namespace
