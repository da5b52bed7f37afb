/*
 * Drives buttons and toggles with injected pointer gestures and checks the clicks, tints and
 * states that follow. Each test gets a fresh scene with its own canvas, and time moves only when a
 * helper or the test steps a frame. Clicks are covered by a table of gestures; separate tests
 * cover tints under canvas groups, listener lifetimes, destruction during a press, scrolling and
 * toggle groups.
 */
#include "engine/ui/Button.h"

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <functional>

using namespace engine;
using namespace engine::ui;

namespace {

// The button is 300 x 120 around Centre, so it spans 390 to 690 across and 900 to 1020 up;
// Outside, at y = 400, is well clear of it.
class ButtonScene : public engine::ui::testing::UiTestScene {
public:
    ButtonScene() {
        ButtonObject = AddPanel("Button", CanvasObject, {300, 120});
        Target = ButtonObject->AddComponent<Button>();
        // The listener captures the scene itself, which has to outlive the button.
        Target->OnClick().AddListener([this] { ++Clicks; });
        Step();
    }

    GameObject* ButtonObject = nullptr;
    Button* Target = nullptr;
    int Clicks = 0;
    const glm::vec2 Centre{540, 960};
    const glm::vec2 Outside{540, 400};
};

// Before may be empty and is tested before use. Gesture is called without a test, so each case
// must supply one.
struct ClickCase {
    const char* Name;
    std::function<void(ButtonScene&)> Before;
    std::function<void(ButtonScene&)> Gesture;
    int Clicks;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.Name;
}

class ButtonClicks : public ButtonScene, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, CountOnlyPressAndReleaseOnAnInteractableButton) {
    if (GetParam().Before) {
        GetParam().Before(*this);
    }
    GetParam().Gesture(*this);
    // Runs one more frame before counting, so a click that arrives late or twice is noticed.
    Step();
    EXPECT_EQ(Clicks, GetParam().Clicks);
}

// The last argument turns each Name into the test's suffix, so names must be unique and made of
// letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Gestures, ButtonClicks,
    ::testing::Values(ClickCase{"Tap", nullptr, [](ButtonScene& s) { s.Tap(s.Centre); }, 1},
                      ClickCase{"TwoTaps", nullptr,
                                [](ButtonScene& s) {
                                    s.Tap(s.Centre);
                                    s.Tap(s.Centre);
                                },
                                2},
                      ClickCase{"DownAndUpBetweenTwoFrames", nullptr,
                                [](ButtonScene& s) {
                                    // Both events are queued before any frame runs, so a press
                                    // that is already over when the frame starts must still count.
                                    Input::InjectPointer(PointerAction::Down, s.Centre);
                                    Input::InjectPointer(PointerAction::Up, s.Centre);
                                    s.Step(3);
                                },
                                1},
                      ClickCase{"ReleasedOutside", nullptr,
                                [](ButtonScene& s) {
                                    s.Press(s.Centre);
                                    s.MoveTo(s.Outside);
                                    s.Release(s.Outside);
                                },
                                0},
                      ClickCase{"PressedOutsideReleasedOn", nullptr,
                                [](ButtonScene& s) {
                                    // A release on the button is not enough; the press must have
                                    // begun there.
                                    s.Press(s.Outside);
                                    s.MoveTo(s.Centre);
                                    s.Release(s.Centre);
                                },
                                0},
                      ClickCase{"SlidOffAndBack", nullptr,
                                [](ButtonScene& s) {
                                    // Leaving the button does not cancel the press. What counts is
                                    // that it began and ended there.
                                    s.Press(s.Centre);
                                    s.MoveTo(s.Outside);
                                    s.MoveTo(s.Centre);
                                    s.Release(s.Centre);
                                },
                                1},
                      ClickCase{"NotInteractable", [](ButtonScene& s) { s.Target->SetInteractable(false); },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 0},
                      ClickCase{"GroupNotInteractable",
                                [](ButtonScene& s) {
                                    s.CanvasObject->AddComponent<CanvasGroup>()->SetInteractable(false);
                                },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 0},
                      ClickCase{"GroupNotBlocking",
                                [](ButtonScene& s) {
                                    // Unlike the case above, the group stays interactable here,
                                    // but what lies under it no longer takes pointer hits.
                                    s.CanvasObject->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                                },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 0},
                      ClickCase{"CoveredByAPanel",
                                [](ButtonScene& s) {
                                    // Added later under the same canvas, the cover lies over the
                                    // button and takes the tap.
                                    s.AddPanel("Cover", s.CanvasObject, {1080, 1920});
                                },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 0},
                      ClickCase{"HiddenObject", [](ButtonScene& s) { s.ButtonObject->SetActive(false); },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 0},
                      ClickCase{"OnTheButtonsLabel",
                                [](ButtonScene& s) {
                                    // The tap lands on the label, a child without a click handler
                                    // of its own, and must be passed up to the button.
                                    s.AddPanel("Label", s.ButtonObject, {100, 40});
                                },
                                [](ButtonScene& s) { s.Tap(s.Centre); }, 1}),
    [](const ::testing::TestParamInfo<ClickCase>& param) { return std::string(param.param.Name); });

TEST_F(ButtonScene, ShowsPressedAndDisabledTints) {
    auto* image = ButtonObject->GetComponent<Image>();
    Selectable::ColorBlock colors;
    // Without a fade the tint changes at once; otherwise the checks would read a colour part of
    // the way through.
    colors.FadeDuration = 0.0f;
    Target->SetColors(colors);
    Press(Centre);
    EXPECT_EQ(image->Tint(), colors.Pressed);
    Release(Centre);
    EXPECT_EQ(image->Tint(), colors.Normal);
    Target->SetInteractable(false);
    EXPECT_EQ(Target->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->Tint(), colors.Disabled);
}

// Buttons learn of group changes above them without reading every group each frame: each way a
// group can come to lock or free a live button must show by the next frame.
TEST_F(ButtonScene, ShowsDisabledWhileAGroupAboveLocksIt) {
    auto* image = ButtonObject->GetComponent<Image>();
    Selectable::ColorBlock colors;
    colors.FadeDuration = 0.0f;
    Target->SetColors(colors);
    // Allows each change exactly one frame to show, and names the change in the failure message.
    auto expectShown = [&](const Color& tint, const char* after) {
        Step();
        EXPECT_EQ(image->Tint(), tint) << after;
    };
    auto* group = CanvasObject->AddComponent<CanvasGroup>();
    expectShown(colors.Normal, "a group that allows everything");
    group->SetInteractable(false);
    expectShown(colors.Disabled, "the group locked");
    // A disabled group keeps its locked setting but no longer applies it, so enabling it again
    // locks the button without another SetInteractable call.
    group->SetEnabled(false);
    expectShown(colors.Normal, "the group switched off");
    group->SetEnabled(true);
    expectShown(colors.Disabled, "the group switched on again");
    // Has no parent, so no group stands above the button once it is moved here.
    GameObject* freeCanvas = AddPanel("Free", nullptr, {1080, 1920});
    ButtonObject->SetParent(freeCanvas);
    expectShown(colors.Normal, "the button moved out from under the group");
    ButtonObject->SetParent(CanvasObject);
    expectShown(colors.Disabled, "the button moved back under it");
    Component::Destroy(group);
    expectShown(colors.Normal, "the group destroyed");
}

TEST_F(ButtonScene, AListenerOfADestroyedOwnerIsDropped) {
    GameObject* listener = GameObject::Create("Listener");
    auto* owner = listener->AddComponent<Image>();
    int calls = 0;
    // Passing the owner's Life ties the listener to that component. The fixture's own listener has
    // no such tie and still counts 1, which proves that the tap arrived.
    Target->OnClick().AddListener([&calls] { ++calls; }, owner->Life());
    GameObject::Destroy(listener);
    Step();
    Tap(Centre);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(ButtonScene, DestroyingTheButtonWhilePressedIsHarmless) {
    Press(Centre);
    GameObject::Destroy(ButtonObject);
    // Lets the destruction take effect before the release, so the release arrives for a pressed
    // object that is gone.
    Step();
    Release(Centre);
    Step();
    EXPECT_EQ(Clicks, 0);
}

TEST_F(ButtonScene, ADragInsideAScrollViewDoesNotClick) {
    auto* scroll = CanvasObject->AddComponent<ScrollRect>();
    // The button itself is the scrolled content, so the drag moves it; the later tap therefore
    // asks for its current centre instead of using Centre.
    scroll->SetContent(ButtonObject->GetComponent<RectTransform>());
    Drag(Centre, Centre + glm::vec2(0, 100), 5);
    EXPECT_EQ(Clicks, 0);
    Tap(ButtonObject->GetComponent<RectTransform>()->ScreenCenter());
    EXPECT_EQ(Clicks, 1);
}

class ToggleScene : public engine::ui::testing::UiTestScene {
protected:
    // The check mark is a child of the toggle with its own image, whose alpha shows the state. A
    // null group leaves the toggle on its own.
    Toggle* AddToggle(const char* name, glm::vec2 offset, ToggleGroup* group) {
        GameObject* object = AddPanel(name, CanvasObject, {200, 100}, offset);
        auto* toggle = object->AddComponent<Toggle>();
        GameObject* check = AddPanel("Check", object, {50, 50});
        toggle->SetCheckGraphic(check->GetComponent<Image>());
        toggle->SetGroup(group);
        return toggle;
    }
};

TEST_F(ToggleScene, AGroupKeepsExactlyOneOn) {
    auto* group = CanvasObject->AddComponent<ToggleGroup>();
    Toggle* first = AddToggle("First", {0, 200}, group);
    Toggle* second = AddToggle("Second", {0, -200}, group);
    Step();
    // Nothing has been tapped yet: the group itself turned its first toggle on.
    EXPECT_TRUE(first->IsOn());
    EXPECT_FALSE(second->IsOn());
    std::vector<bool> secondChanges;
    second->OnValueChanged().AddListener([&](bool on) { secondChanges.push_back(on); });

    // The second toggle is offset by -200 from the middle, so its centre is at 960 - 200 = 760.
    Tap({540, 760});
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
    EXPECT_EQ(first->CheckGraphic()->Tint().a, 0.0f);
    EXPECT_EQ(second->CheckGraphic()->Tint().a, 1.0f);
    // Tapping the one that is on cannot switch the group off.
    Tap({540, 760});
    EXPECT_TRUE(second->IsOn());
    // One entry despite two taps: the refused second tap does not notify listeners either.
    EXPECT_EQ(secondChanges, (std::vector<bool>{true}));

    // From here a tap on the toggle that is on may leave the whole group off.
    group->SetAllowSwitchOff(true);
    Tap({540, 760});
    EXPECT_FALSE(second->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleScene, AToggleWithoutAGroupFlipsOnEveryTap) {
    Toggle* toggle = AddToggle("Alone", {0, 0}, nullptr);
    Step();
    Tap({540, 960});
    Tap({540, 960});
    Tap({540, 960});
    // It starts off, so three taps give on, off, on; an even number would end where it began.
    EXPECT_TRUE(toggle->IsOn());
}

} // namespace
