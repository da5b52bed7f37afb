/*
 * Drives a button with simulated fingers and checks how it counts taps in its click modes, ignores
 * a second finger, and changes its grey and scale looks. The fixture puts an image and a button on
 * one object under the canvas, and a click listener raises the counter that the tests compare.
 * Time advances in stepped frames of 1/60 s, so the gap between two taps is exact.
 */
#include "ui/UIButton.h"

#include "UiFixture.h"
#include "ui/UIImage.h"

#include <vector>

using corvel::ui::UIButton;
using corvel::ui::UIImage;
using engine::GameObject;

namespace {

class ButtonTest : public uitest::UiTest {
public:
    ButtonTest() {
        ButtonObject = engine::ui::CreateUiObject("Button", CanvasObject);
        engine::ui::RectOf(*ButtonObject).SetSizeDelta({300, 120});
        Image = ButtonObject->AddComponent<UIImage>();
        Button = ButtonObject->AddComponent<UIButton>();
        Button->OnClick().AddListener([this] { ++Clicks; });
        Step();
    }
    // Taps the button with `framesBetween[i]` frames (of 1/60 s) from one tap to the next.
    void TapWithGaps(const std::vector<int>& framesBetween) {
        // The first tap has no gap before it, so n gaps make n + 1 taps and an empty list makes
        // one. A gap must be at least 2, since the tap's own frames are taken off it.
        TapObject(*ButtonObject);
        for (int gap : framesBetween) {
            // A tap itself takes two frames.
            Step(gap - 2);
            TapObject(*ButtonObject);
        }
    }

    GameObject* ButtonObject = nullptr;
    UIImage* Image = nullptr;
    UIButton* Button = nullptr;
    int Clicks = 0;
};

TEST_F(ButtonTest, ClickModesCountTapsByTheirTiming) {
    using Mode = UIButton::ClickMode;
    struct Case {
        const char* What;
        Mode ClickMode;
        std::vector<int> FramesBetween;
        int Clicks;
    };
    // Round brackets give five elements of 12, hence six taps; braces would give the two elements
    // 5 and 12.
    const std::vector<int> fiveQuickGaps(5, 12);
    std::vector<int> pauseThenSix = {12, 12, 40};
    pauseThenSix.insert(pauseThenSix.end(), fiveQuickGaps.begin(), fiveQuickGaps.end());
    const Case cases[] = {
        {"single, 0.2 s apart: the second falls in the cool-down", Mode::SingleMode, {12}, 1},
        {"single, 0.4 s apart", Mode::SingleMode, {24}, 2},
        {"double, one tap", Mode::DoubleMode, {}, 0},
        {"double, two taps 0.2 s apart", Mode::DoubleMode, {12}, 1},
        {"double, two taps 0.6 s apart", Mode::DoubleMode, {36}, 0},
        {"debug, five quick taps", Mode::DebugMode, {12, 12, 12, 12}, 0},
        {"debug, six quick taps", Mode::DebugMode, fiveQuickGaps, 1},
        {"debug, a pause restarts the count", Mode::DebugMode, {12, 12, 40, 12, 12, 12, 12}, 0},
        {"debug, six quick taps after the pause", Mode::DebugMode, pauseThenSix, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Clicks = 0;
        Button->SetClickMode(c.ClickMode);
        // A second of idling keeps the taps of one case from counting in the next: in this table
        // 36 frames already split a double tap and 40 restart the debug count.
        Step(60);
        TapWithGaps(c.FramesBetween);
        EXPECT_EQ(Clicks, c.Clicks);
        Step(60);
    }
}

TEST_F(ButtonTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
    Press({100, 100}, 0);
    glm::vec2 button = engine::ui::ScreenCenterOf(*ButtonObject);
    // Finger 1 makes a whole tap on the button while finger 0 is still held, and it must not
    // count.
    Press(button, 1);
    Release(button, 1);
    EXPECT_EQ(Clicks, 0);
    Release({100, 100}, 0);
    TapObject(*ButtonObject);
    EXPECT_EQ(Clicks, 1) << "the first finger alone presses it";
}

TEST_F(ButtonTest, AGreyEnabledButtonTurnsGreyWhileDisabled) {
    Button->SetIsGray(true);
    Button->SetInteractable(false);
    Step();
    EXPECT_TRUE(Image->IsGray());
    TapObject(*ButtonObject);
    EXPECT_EQ(Clicks, 0);
    Button->SetInteractable(true);
    Step();
    EXPECT_FALSE(Image->IsGray());

    Button->SetIsGray(false);
    Button->SetInteractable(false);
    Step();
    EXPECT_FALSE(Image->IsGray()) << "only a grey-enabled button changes its look";
}

TEST_F(ButtonTest, ScaleTintShrinksTheButtonWhilePressed) {
    Button->SetTransitionMode(UIButton::TransitionMode::ScaleTint);
    glm::vec2 centre = engine::ui::ScreenCenterOf(*ButtonObject);
    Press(centre);
    EXPECT_FLOAT_EQ(ButtonObject->LocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(ButtonObject->LocalScale().y, 0.95f);
    EXPECT_EQ(Image->Tint(), engine::ui::White) << "no colour tint in this mode";
    Release(centre);
    EXPECT_FLOAT_EQ(ButtonObject->LocalScale().x, 1.0f);
    EXPECT_EQ(Clicks, 1);
}

} // namespace
