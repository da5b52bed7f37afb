#include "engine/ui/ScrollRect.h"

#include "UiTestScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 600x800 viewport in the middle of the screen showing the top of a 3000-high content; the
// content can move up by 2200 before its bottom end shows.
class ScrollScene : public engine::ui::testing::UiTestScene {
public:
    ScrollScene() {
        GameObject* viewport = AddPanel("Viewport", CanvasObject, {600, 800});
        viewport->AddComponent<RectMask>();
        Scroll = viewport->AddComponent<ScrollRect>();
        Scroll->SetHorizontal(false);
        GameObject* content = AddPanel("Content", viewport, {0, 3000});
        Content = content->GetComponent<RectTransform>();
        Content->SetAnchors({0, 1}, {1, 1});
        Content->SetPivot({0.5f, 1.0f});
        Content->SetAnchoredPosition({0, 0});
        Scroll->SetContent(Content);
        Step();
    }
    float ContentY() const { return Content->AnchoredPosition().y; }

    ScrollRect* Scroll = nullptr;
    RectTransform* Content = nullptr;
    const glm::vec2 Centre{540, 960};
};

TEST_F(ScrollScene, AFlingGlidesOnAndSlowsToAStop) {
    // 400 pixels up in eight frames: about 3000 pixels per second.
    Drag(Centre - glm::vec2(0, 200), Centre + glm::vec2(0, 200), 8);
    // The drag begins with the first 50-pixel step, past the drag threshold, so the finger moved
    // the content 350; the frame of the release already glides a little further.
    float released = ContentY();
    EXPECT_GT(released, 350.0f);
    EXPECT_LT(released, 400.0f);
    float speed = Scroll->Velocity().y;
    EXPECT_GT(speed, 1000.0f);

    float previous = released;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_GE(ContentY(), previous);
        EXPECT_LE(Scroll->Velocity().y, speed);
        previous = ContentY();
        speed = Scroll->Velocity().y;
    }
    EXPECT_GT(ContentY(), released + 300.0f);
    Step(300);
    EXPECT_EQ(Scroll->Velocity().y, 0.0f);
    float resting = ContentY();
    Step(10);
    EXPECT_EQ(ContentY(), resting);
    EXPECT_LE(resting, 2200.5f);
}

TEST_F(ScrollScene, StopMovementEndsTheGlide) {
    Drag(Centre - glm::vec2(0, 200), Centre + glm::vec2(0, 200), 8);
    Step();
    Scroll->StopMovement();
    float stopped = ContentY();
    Step(30);
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollScene, AFlingPastTheEndSpringsBackToIt) {
    Scroll->SetVerticalNormalizedPosition(0.0f);
    ASSERT_NEAR(ContentY(), 2200.0f, 0.01f);
    Drag(Centre - glm::vec2(0, 200), Centre + glm::vec2(0, 200), 4);
    EXPECT_GT(ContentY(), 2200.0f);
    Step(120);
    EXPECT_NEAR(ContentY(), 2200.0f, 0.5f);
    EXPECT_EQ(Scroll->Velocity().y, 0.0f);
}

struct MovementCase {
    const char* Name;
    ScrollRect::MovementType Type;
    // Content position while pulled 300 pixels down past its top end (the drag begins after the
    // first 50), and one second after letting go.
    float DuringLow, DuringHigh;
    float After;
};

void PrintTo(const MovementCase& c, std::ostream* out) {
    *out << c.Name;
}

class PullPastTheTop : public ScrollScene, public ::testing::WithParamInterface<MovementCase> {};

TEST_P(PullPastTheTop, FollowsTheMovementType) {
    const MovementCase& c = GetParam();
    Scroll->SetMovementType(c.Type);
    Scroll->SetInertia(false);
    Press(Centre);
    for (int i = 1; i <= 6; ++i) {
        MoveTo(Centre - glm::vec2(0, 50.0f * static_cast<float>(i)));
    }
    EXPECT_GE(ContentY(), c.DuringLow);
    EXPECT_LE(ContentY(), c.DuringHigh);
    Release(Centre - glm::vec2(0, 300));
    float previous = ContentY();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Springing back never overshoots the end.
        EXPECT_LE(ContentY(), 0.0f + 1e-3f);
        if (c.Type == ScrollRect::MovementType::Elastic) {
            EXPECT_GE(ContentY(), previous - 1e-3f);
        }
        previous = ContentY();
    }
    EXPECT_NEAR(ContentY(), c.After, 0.5f);
}

// Elastic content follows the finger less and less past the end (rubber band), then returns.
INSTANTIATE_TEST_SUITE_P(
    Types, PullPastTheTop,
    ::testing::Values(MovementCase{"Elastic", ScrollRect::MovementType::Elastic, -249.0f, -20.0f, 0.0f},
                      MovementCase{"Clamped", ScrollRect::MovementType::Clamped, 0.0f, 0.0f, 0.0f},
                      MovementCase{"Unrestricted", ScrollRect::MovementType::Unrestricted, -250.0f, -250.0f,
                                   -250.0f}),
    [](const ::testing::TestParamInfo<MovementCase>& param) { return std::string(param.param.Name); });

struct NormalizedCase {
    float Normalized;
    float ContentY;
};

class NormalizedPosition : public ScrollScene, public ::testing::WithParamInterface<NormalizedCase> {};

TEST_P(NormalizedPosition, MapsZeroToTheBottomEndAndOneToTheTop) {
    Scroll->SetVerticalNormalizedPosition(GetParam().Normalized);
    EXPECT_NEAR(ContentY(), GetParam().ContentY, 0.01f);
    EXPECT_NEAR(Scroll->VerticalNormalizedPosition(), GetParam().Normalized, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Positions, NormalizedPosition,
                         ::testing::Values(NormalizedCase{1.0f, 0.0f}, NormalizedCase{0.0f, 2200.0f},
                                           NormalizedCase{0.5f, 1100.0f}, NormalizedCase{0.25f, 1650.0f}));

TEST_F(ScrollScene, TellsListenersWhereItScrolledTo) {
    std::vector<float> seen;
    Scroll->OnValueChanged().AddListener([&](glm::vec2 position) { seen.push_back(position.y); });
    Content->SetAnchoredPosition({0, 1100});
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], 0.5f, 1e-4f);
    Step(3);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(ScrollScene, TheMaskHidesContentOutsideTheViewport) {
    GameObject* item = AddPanel("Item", Content->Owner(), {100, 100});
    item->GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->GetComponent<RectTransform>()->SetAnchoredPosition({0, -1000});
    glm::vec2 itemCentre = item->GetComponent<RectTransform>()->ScreenCenter();
    // It lies below the viewport: the pointer finds nothing there.
    EXPECT_FALSE(EventSystem::Raycast(itemCentre).has_value());
    Content->SetAnchoredPosition({0, 700});
    EXPECT_EQ(EventSystem::Raycast(item->GetComponent<RectTransform>()->ScreenCenter())->Object, item);
}

} // namespace
