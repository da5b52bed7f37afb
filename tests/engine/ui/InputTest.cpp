/*
 * Feeds pointer, wheel and finger events to Input and checks the state it reports frame by frame.
 * Events are queued by InjectPointer or ProcessEvent and become visible through the query
 * functions after Step, so the tests always step between feeding and asking. Input is global
 * state, which is why a changed setting is put back within the test.
 */
#include "UiTestScene.h"

using namespace engine;

namespace {

class InputTest : public engine::ui::testing::UiTestScene {};

TEST_F(InputTest, ATapBetweenTwoFramesStillHasADownFrameAndAnUpFrame) {
    Input::InjectPointer(PointerAction::Down, {100, 200});
    Input::InjectPointer(PointerAction::Up, {100, 200});
    // Both events are already waiting, yet this frame reports only the press. The release is held
    // back for the next one, since otherwise a quick tap would be lost to code that polls once a
    // frame.
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, MovesAddUpToTheFramesDelta) {
    Press({100, 100});
    Input::InjectPointer(PointerAction::Move, {130, 90});
    Input::InjectPointer(PointerAction::Move, {150, 80});
    Step();
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.Phase, TouchPhase::Moved);
    // The delta runs from the last frame's position to the final one: (150 - 100, 80 - 100), the
    // sum of both moves.
    EXPECT_EQ(touch.DeltaPosition, glm::vec2(50, -20));
    EXPECT_EQ(Input::MousePosition(), glm::vec2(150, 80));
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, glm::vec2(0, 0));
}

TEST_F(InputTest, TheWheelAndTwoFingersPinch) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Input::ProcessEvent(wheel);
    Step();
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 2 * Input::WheelPinchPixels);
    // Wheel movement counts for a single frame and does not carry over.
    Step();
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 0.0f);

    Input::InjectPointer(PointerAction::Down, {100, 100}, 0);
    Input::InjectPointer(PointerAction::Down, {200, 100}, 1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 2);
    MoveTo({260, 100}, 1);
    // The pinch is the change in distance between the fingers, here from 100 to 160.
    EXPECT_FLOAT_EQ(Input::PinchDelta(), 60.0f);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
}

TEST_F(InputTest, WithoutMultiTouchOnlyTheFirstFingerCounts) {
    Input::SetMultiTouchEnabled(false);
    Input::InjectPointer(PointerAction::Down, {100, 100}, 0);
    Input::InjectPointer(PointerAction::Down, {200, 100}, 1);
    Step();
    // Switched back only after the step, so that both presses are processed while multi-touch is
    // off.
    Input::SetMultiTouchEnabled(true);
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, SdlEventsArriveInScreenPixelsWithYUp) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    Input::ProcessEvent(press);
    SDL_Event right = press;
    right.button.button = SDL_BUTTON_RIGHT;
    // The right button adds no touch, so the count below stays at 1.
    Input::ProcessEvent(right);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // SDL counts y down from the top, so 20 becomes 1920 - 20 = 1900.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(10, 1900));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    // SDL gives finger positions as fractions of the window: 0.5 * 1080 = 540 and (1 - 0.25) *
    // 1920 = 1440.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Input::ProcessEvent(finger);
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).Position, glm::vec2(540, 1440));
    // The large SDL finger id is replaced by a small one.
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1) << "the mouse holds id 0";
}

} // namespace
