/*
 * Instantiates a panel from a JSON fixture under a test canvas and checks that its components
 * carry the expected settings and work together. After one engine step it reads sizes and styles,
 * taps the button through the event system and follows the scroll rectangle to its content.
 */
#include "UiTestScene.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiPrefab : public engine::ui::testing::UiTestScene {
public:
    UiPrefab() { Resources::SetRoot(SKYHUB_SOURCE_DIR "/tests/fixtures"); }
    // The resource root is shared by the whole process, so it is put back for the tests that run
    // afterwards.
    ~UiPrefab() override { Resources::SetRoot(SKYHUB_SOURCE_DIR "/resources"); }
};

TEST_F(UiPrefab, BuildsAWorkingPanelFromJson) {
    GameObject* panel = Prefab::Instantiate("ui_panel", CanvasObject);
    ASSERT_NE(panel, nullptr);
    Step();

    auto* rect = panel->GetComponent<RectTransform>();
    EXPECT_EQ(rect->Size(), glm::vec2(1000, 1720));
    EXPECT_EQ(panel->GetComponent<Image>()->CornerRadius(), 32.0f);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);

    auto* title = panel->FindChild("Title")->GetComponent<Text>();
    EXPECT_EQ(title->CharacterCount(), 4);
    EXPECT_EQ(title->GetAlignment(), Text::Alignment::MiddleCenter);
    EXPECT_EQ(title->Style(), FontStyle::Bold);
    EXPECT_FALSE(title->RaycastTarget());

    GameObject* buy = panel->FindChild("BuyBtn");
    auto* image = buy->GetComponent<Image>();
    // Asserted, not merely expected, because the lines below dereference the pointer.
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->ImageType(), Image::Type::Sliced);
    int clicks = 0;
    buy->GetComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    glm::vec2 buyCentre = ScreenCenterOf(*buy);
    // The middle of a 1920-high screen is 960, and the button sits 300 below it.
    EXPECT_NEAR(buyCentre.y, 960.0f - 300.0f, 0.01f);
    EXPECT_EQ(EventSystem::Raycast(buyCentre)->Tag, "Buy");
    Tap(buyCentre);
    EXPECT_EQ(clicks, 1);

    GameObject* list = panel->FindChild("List");
    auto* scroll = list->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->Content(), nullptr);
    EXPECT_EQ(scroll->Content()->Owner()->Name(), "Content");
    EXPECT_FALSE(scroll->Horizontal());
    EXPECT_EQ(scroll->GetMovementType(), ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->DecelerationRate(), 0.2f);
    // The terms add up to a content height of 212.
    EXPECT_FLOAT_EQ(scroll->Content()->Size().y, 4 + 100 + 8 + 100);
}

} // namespace
