/*
 * Tests when the rating offer appears and where each answer to it leads. The fixture catches web
 * addresses in Opened instead of letting them leave the test, and prepares the random source so
 * that a draw is known beforehand. The offer test raises the grade through an upgrade, while the
 * other two show the panel themselves and compare the native review count with the addresses
 * caught.
 */
#include "boosts/BoostTest.h"
#include "engine/Random.h"
#include "platform/WebPage.h"
#include "progression/UIRateUsPanel.h"
#include "ui/UIPanelAttrs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameDefine::GameProp;

class RateUsPanel : public boosttest::BoostTest {
protected:
    RateUsPanel() {
        WebPage::SetLauncher([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }
    // The launcher is shared and its lambda holds this fixture, so it has to be dropped before the
    // fixture goes.
    ~RateUsPanel() override { WebPage::SetLauncher({}); }

    // Seeds the random source so that its next draw of 0..99 is low (below 50) or high.
    static void NextDrawIs(bool low) {
        // Tries seeds from 1 upwards until one gives the wanted half. Call it right before the
        // action under test, since any draw in between would use up the prepared number.
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if ((engine::Random::Range(0, 100) < 50) == low) {
                // The trial draw has consumed the number, so the same seed is set again to make it
                // the next one drawn.
                engine::Random::Seed(seed);
                return;
            }
        }
    }
    // The airport grows from `grade` by an upgrade of the first part, which considers the offer.
    void GrowFrom(int grade) {
        SetAmount(GameProp::AirportGrade, Decimal(grade));
        // The upgrade adds to the grade just set, and the offer goes by the sum: from 96 it stays
        // below 100, from 99 it gets there.
        GlobalData::UpgradedChangeData(1, 0, 0);
        Step(0.6);
    }
    static engine::GameObject* Panel() { return Dialog("UIRateUsPanel"); }

    std::vector<std::string> Opened;
};

TEST_F(RateUsPanel, TheOfferIsConsideredOnceADayFromGrade100) {
    Save().SetUpgradeLevel(1, 0, 0, 0);
    // A high draw would allow the offer, so the missing panel can only be due to the grade. The
    // day's chance is not used up either.
    NextDrawIs(false);
    GrowFrom(96);
    ASSERT_LT(Amount(GameProp::AirportGrade), Decimal(100));
    EXPECT_EQ(Panel(), nullptr) << "grade 99: never";
    EXPECT_FALSE(Save().GetDayRateUsState());

    NextDrawIs(true);
    GrowFrom(99);
    ASSERT_GE(Amount(GameProp::AirportGrade), Decimal(100));
    EXPECT_EQ(Panel(), nullptr) << "grade 100 and a low draw: not this time";
    EXPECT_TRUE(Save().GetDayRateUsState());
    // The draw is high this time, so only the day's flag, set by the low draw before, can hold the
    // offer back.
    NextDrawIs(false);
    GrowFrom(120);
    EXPECT_EQ(Panel(), nullptr) << "and not again that day";

    Save().SetDayRateUsState(false);
    NextDrawIs(false);
    GrowFrom(120);
    EXPECT_NE(Panel(), nullptr) << "a new day and a high draw";
}

TEST_F(RateUsPanel, ALikeLeadsToTheReviewAndTheReportedReviewClosesThePanel) {
    Manager().ShowPanel(std::make_shared<UIRateUsAttr>());
    Step(0.6);
    engine::GameObject* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FindChild("Parent/LikePage")->ActiveSelf());
    EXPECT_FALSE(panel->FindChild("Parent/RateUsPage")->ActiveSelf());

    Tap(panel, "Parent/LikePage/LikeBtn");
    ASSERT_TRUE(panel->FindChild("Parent/RateUsPage")->ActiveSelf());
    Tap(panel, "Parent/RateUsPage/Star2");
    // The stars are numbered from 0, so tapping Star2 gives three.
    EXPECT_EQ(panel->GetComponent<UIRateUsPanel>()->StarCount(), 3);
    Tap(panel, "Parent/RateUsPage/OkBtn");
    EXPECT_EQ(Native->Reviews, 1);
    EXPECT_TRUE(Save().GetRateUsState()) << "the native side reported the review";
    Step(0.6);
    EXPECT_EQ(Panel(), nullptr) << "closed by the report";
    EXPECT_TRUE(Opened.empty());
}

TEST_F(RateUsPanel, NotLikingItWritesToTheMakersAndAnOldSystemGetsTheStorePage) {
    Manager().ShowPanel(std::make_shared<UIRateUsAttr>());
    Step(0.6);
    Tap(Panel(), "Parent/LikePage/NotLikeBtn");
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0], "mailto:support@skyhub.example?subject=Skyhub%200.1");
    Step(0.6);
    EXPECT_EQ(Panel(), nullptr);

    // With this version the Ok button must not ask for a native review: the count stays 0 and a
    // shipped page is opened instead, second in Opened after the mail.
    Native->OSVersion = 20;
    Manager().ShowPanel(std::make_shared<UIRateUsAttr>());
    Step(0.6);
    Tap(Panel(), "Parent/LikePage/LikeBtn");
    // No star is tapped first, so Ok has to work with the count the panel opens with.
    Tap(Panel(), "Parent/RateUsPage/OkBtn");
    EXPECT_EQ(Native->Reviews, 0);
    ASSERT_EQ(Opened.size(), 2u);
    EXPECT_TRUE(Opened[1].starts_with("file://") && Opened[1].ends_with("/Pages/RateUs.html")) << Opened[1];
    Step(0.6);
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
