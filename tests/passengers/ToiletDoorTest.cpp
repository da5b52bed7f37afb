/*
 * Sends stall commands through the event bus to one door and reads back its openness and the turn
 * of its leaf. A command carries a stall number and 1 to open or -1 to shut, and played time
 * carries the swing from 0 to 1 or back.
 */
#include "passengers/ToiletDoor.h"

#include "construction/AirportPartClick.h"
#include "core/EventManager.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

namespace passengertest {
namespace {

// The middle door (1) of toilet part 2, so it answers stall 7.
class ToiletDoorTest : public testsupport::GameTest {
protected:
    ToiletDoorTest() {
        engine::GameObject* object = engine::GameObject::Create("Door");
        // The object stays inactive until the click data and the fields are in place, so the door
        // is activated fully described. With three doors to a part, 2 * 3 + 1 gives stall 7.
        object->SetActive(false);
        m_Leaf = engine::GameObject::Create("Leaf", object);
        AirportPartClick::On(*engine::GameObject::Create("Model", object))
            .SetClickData(GameDefine::AirportModule::ToiletModule, 1, 2);
        m_Door = object->AddComponent<ToiletDoor>();
        m_Door->Configure({{"m_Index", 1}, {"m_Animator", "Leaf"}});
        object->SetActive(true);
        Play(Frame);
    }
    static void Command(int stall, float value) {
        EventManager::Send(GameDefine::ToiletDoorChangeEvent, ToiletDoorData{stall, value});
    }

    static constexpr double Frame = 1.0 / 60.0;
    ToiletDoor* m_Door = nullptr;
    engine::GameObject* m_Leaf = nullptr;
};

TEST_F(ToiletDoorTest, AnswersItsStallAndSwingsOpenAndShut) {
    EXPECT_EQ(m_Door->Index(), 7);
    Command(1, 1.0f);
    Play(1.0);
    EXPECT_EQ(m_Door->Openness(), 0.0f) << "another stall's door";
    Command(7, 1.0f);
    Play(1.0);
    EXPECT_EQ(m_Door->Openness(), 1.0f);
    EXPECT_NEAR(m_Leaf->LocalEulerAngles().y, ToiletDoor::OpenAngle, 0.1f);
    Command(7, -1.0f);
    Play(1.0);
    EXPECT_EQ(m_Door->Openness(), 0.0f);
}

TEST_F(ToiletDoorTest, ARepeatedCommandDoesNotRestartTheSwing) {
    Command(7, 1.0f);
    Play(ToiletDoor::SwingSeconds / 2);
    const float halfway = m_Door->Openness();
    // Proves the swing is under way; a door still at 0 would pass the next comparison too.
    ASSERT_GT(halfway, 0.2f);
    Command(7, 1.0f);
    EXPECT_EQ(m_Door->Openness(), halfway);
    Play(ToiletDoor::SwingSeconds);
    EXPECT_EQ(m_Door->Openness(), 1.0f);
}

} // namespace
} // namespace passengertest
