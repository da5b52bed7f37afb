#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "passengers/PassengerStats.h"
#include "tutorial/GuideFixture.h"

#include <gtest/gtest.h>

namespace {

using tutorialtest::GuideFixture;

class GuidePlay : public GuideFixture {};

TEST_F(GuidePlay, ANewPlayerTappingWhereItPointsFinishesTheTutorialWithAnAirportThatServes) {
    ASSERT_NE(Panel(), nullptr) << "a new game opens the tutorial";
    EXPECT_TRUE(GlobalData::Instance().IsGuide);
    PlayTutorial(600.0);

    EXPECT_EQ(Panel(), nullptr) << "stuck at step " << GuideIndex();
    GlobalData& data = GlobalData::Instance();
    EXPECT_FALSE(data.IsGuide);
    EXPECT_EQ(data.RecordSave.GetGuideState(), 1);
    RecordSaveData written;
    written.Read(DataFilePath::RecordSaveData);
    EXPECT_EQ(written.GetGuideState(), 1) << "the save says the tutorial is done";
    const PassengerStats& stats = PassengerStats::Get();
    EXPECT_GT(stats.Served.Ticket, 0);
    EXPECT_GT(stats.Served.Check, 0);
    // Each tap step built its part.
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(7, 1, 0), 1);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(8, 1, 0), 1);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(6, 1, 2), 2);
    EXPECT_EQ(data.RecordSave.GetUpgradeLevel(0, 1, 0), 1);
}

} // namespace
