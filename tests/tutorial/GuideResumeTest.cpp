#include "core/GlobalData.h"
#include "tutorial/GuideFixture.h"

#include <gtest/gtest.h>

namespace {

using tutorialtest::GuideFixture;

// One launch of the game: a new game, or one started from the saves a launch before left.
class Launch : public GuideFixture {
public:
    Launch() = default;
    explicit Launch(const SaveFiles& saves) : GuideFixture(saves) {}
    using GuideFixture::GuideIndex;
    using GuideFixture::Panel;
    using GuideFixture::PlayTutorial;
    using GuideFixture::PlayTutorialTo;
    using GuideFixture::SavedFiles;
    using GuideFixture::SaveFiles;

private:
    void TestBody() override {}
};

std::int32_t Level(std::int32_t module, std::int32_t id, std::int32_t index) {
    return GlobalData::Instance().RecordSave.GetUpgradeLevel(module, id, index);
}

struct Interruption {
    std::int32_t StoppedAt;
    std::int32_t ResumesAt;
    const char* What;
};

// The game is stopped in the middle of the tutorial and started again from its saves: the
// tutorial goes on from the start of the group it was in (where the camera flies to and panels are
// closed), passes over the parts already built and ends with each part one level up, once.
TEST(GuideResume, ARestartGoesOnFromTheGroupItStoppedInWithoutBuildingAnythingTwice) {
    const Interruption cases[] = {
        {5, 0, "the bus stop built, its panel still open"},
        {12, 9, "waiting for the first passenger's ticket service"},
        {24, 17, "the seats built, the ticket counter's panel open"},
        {38, 34, "the free chest's plane revealed over the shop"},
        {43, 34, "the timetable open"},
        {52, 34, "the tasks open"},
    };
    for (const Interruption& interruption : cases) {
        SCOPED_TRACE(interruption.What);
        Launch::SaveFiles saves;
        {
            Launch first;
            first.PlayTutorialTo(interruption.StoppedAt);
            ASSERT_EQ(first.GuideIndex(), interruption.StoppedAt);
            saves = first.SavedFiles();
        }
        Launch again(saves);
        ASSERT_NE(again.Panel(), nullptr) << "the tutorial goes on";
        EXPECT_EQ(again.GuideIndex(), interruption.ResumesAt);
        again.PlayTutorial(600.0);
        EXPECT_EQ(again.Panel(), nullptr) << "stuck at step " << again.GuideIndex();
        EXPECT_EQ(GlobalData::Instance().RecordSave.GetGuideState(), 1);
        EXPECT_EQ(Level(7, 1, 0), 1);
        EXPECT_EQ(Level(8, 1, 0), 1);
        EXPECT_EQ(Level(6, 1, 2), 2);
        EXPECT_EQ(Level(0, 1, 0), 1);
    }
}

} // namespace
