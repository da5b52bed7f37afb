/*
 * Raycasts into a stack of overlapping panels and checks which object is hit and in what order.
 * RaycastScene builds the same four panels for every test. Each RaycastCase may then change the
 * scene through a callback before HitAt asks the EventSystem for the topmost target at one point.
 * Two further tests cover the complete hit list and the order between two canvases.
 */
#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"

#include <functional>

using namespace engine;
using namespace engine::ui;

namespace {

// Background fills the screen; A (600x600) sits in the middle; B (600x600) overlaps A's top
// right quarter and is drawn above it; BChild (200x200) sits in B's middle, inside A as well.
class RaycastScene : public engine::ui::testing::UiTestScene {
public:
    // On the 1080x1920 screen A spans x 240 to 840 and y 660 to 1260, B spans 440 to 1040 and 860
    // to 1460, and BChild spans 640 to 840 and 1060 to 1260. Later siblings are drawn above
    // earlier ones, so the order of creation matters here.
    RaycastScene() {
        Background = AddPanel("Background", CanvasObject, {0, 0});
        // The panel was made with size 0 and fills the screen only through its anchors.
        Background->GetComponent<RectTransform>()->Stretch();
        A = AddPanel("A", CanvasObject, {600, 600});
        B = AddPanel("B", CanvasObject, {600, 600}, {200, 200});
        BChild = AddPanel("BChild", B, {200, 200});
    }

    // Returns the tag of the topmost hit, which for these panels equals the name they were created
    // with, or "nothing" when there is no hit.
    std::string HitAt(glm::vec2 point) {
        auto hit = EventSystem::Raycast(point);
        return hit ? hit->Tag : "nothing";
    }

    GameObject* Background;
    GameObject* A;
    GameObject* B;
    GameObject* BChild;
};

const glm::vec2 Overlap{600, 1000};     // in A and B, outside BChild
const glm::vec2 ChildCentre{740, 1160}; // in A, B and BChild
const glm::vec2 OnlyA{300, 700};
const glm::vec2 Corner{20, 20};

struct RaycastCase {
    const char* Name;
    // Runs on the finished scene just before the raycast. A null callback leaves the scene as
    // built.
    std::function<void(RaycastScene&)> Change;
    glm::vec2 Point;
    const char* Expected;
};

void PrintTo(const RaycastCase& c, std::ostream* out) {
    *out << c.Name;
}

class RaycastCases : public RaycastScene, public ::testing::WithParamInterface<RaycastCase> {};

TEST_P(RaycastCases, FindsTheTopmostTarget) {
    const RaycastCase& c = GetParam();
    if (c.Change) {
        c.Change(*this);
    }
    EXPECT_EQ(HitAt(c.Point), c.Expected);
}

} // namespace

// Expected names follow the drawing order. Moving B to index 1 puts A last among the siblings and
// thus on top. A group that does not block lets the ray through B and BChild alike, whereas one
// that is merely not interactable still stops it, as does an image with a fully transparent
// colour.
INSTANTIATE_TEST_SUITE_P(
    OverlappingPanels, RaycastCases,
    ::testing::Values(
        RaycastCase{"LaterSiblingWins", nullptr, Overlap, "B"},
        RaycastCase{"ChildAboveParent", nullptr, ChildCentre, "BChild"},
        RaycastCase{"OnlyOnePanel", nullptr, OnlyA, "A"},
        RaycastCase{"NothingButTheBackground", nullptr, Corner, "Background"},
        RaycastCase{"SiblingOrderChanged", [](RaycastScene& s) { s.B->SetSiblingIndex(1); }, Overlap, "A"},
        RaycastCase{"GroupNotBlockingLetsThrough",
                    [](RaycastScene& s) { s.B->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
                    ChildCentre, "A"},
        RaycastCase{"GroupNotInteractableStillBlocks",
                    [](RaycastScene& s) { s.B->AddComponent<CanvasGroup>()->SetInteractable(false); },
                    Overlap, "B"},
        RaycastCase{"InnerGroupIgnoringParentsBlocksAgain",
                    [](RaycastScene& s) {
                        s.B->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                        // Without this the child would share its parent's setting and A would be
                        // hit, as in the case with only B's group.
                        s.BChild->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
                    },
                    ChildCentre, "BChild"},
        RaycastCase{"InactiveObjectSkipped", [](RaycastScene& s) { s.B->SetActive(false); }, ChildCentre,
                    "A"},
        RaycastCase{"DisabledImageSkipped",
                    [](RaycastScene& s) { s.BChild->GetComponent<Image>()->SetEnabled(false); }, ChildCentre,
                    "B"},
        RaycastCase{"NotARaycastTarget",
                    [](RaycastScene& s) { s.BChild->GetComponent<Image>()->SetRaycastTarget(false); },
                    ChildCentre, "B"},
        RaycastCase{"TransparentImageStillBlocks",
                    [](RaycastScene& s) { s.BChild->GetComponent<Image>()->SetColor(Clear); }, ChildCentre,
                    "BChild"},
        RaycastCase{"ScaledDownPanelMisses",
                    [](RaycastScene& s) {
                        // The panel shrinks around its pivot at (740, 1160) to 60x60 pixels, so x
                        // runs from 710 to 770 and the point at 600 is outside.
                        s.B->SetLocalScale({0.1f, 0.1f, 1.0f});
                    },
                    Overlap, "A"},
        RaycastCase{"MaskedChildOutsideItsMaskMisses",
                    [](RaycastScene& s) {
                        s.A->AddComponent<RectMask>();
                        GameObject* child = s.BChild;
                        child->SetParent(s.A);
                        // Moves the child's centre to 540 - 400 = 140. It then spans x 40 to 240,
                        // entirely left of A's edge at 240, so the point lies on the child but
                        // outside the mask.
                        child->GetComponent<RectTransform>()->SetAnchoredPosition({-400, 0});
                    },
                    glm::vec2{140, 960}, "Background"}),
    [](const ::testing::TestParamInfo<RaycastCase>& param) { return std::string(param.param.Name); });

TEST_F(RaycastScene, ReturnsEveryHitTopmostFirstWithTags) {
    auto hits = EventSystem::RaycastAll(ChildCentre);
    std::vector<std::string> tags;
    for (const RaycastResult& hit : hits) {
        tags.push_back(hit.Tag);
    }
    // BChild comes before its parent B because children are drawn after their parent.
    EXPECT_EQ(tags, (std::vector<std::string>{"BChild", "B", "A", "Background"}));
    EXPECT_EQ(hits.front().Object, BChild);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(Corner));
    // The background was the only target at this point, and the canvas itself does not count as UI
    // under the pointer.
    Background->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointerOverUI(Corner));
}

TEST_F(RaycastScene, AHigherSortingOrderCanvasIsAbove) {
    GameObject* overlay = CreateUiObject("Overlay", nullptr);
    overlay->AddComponent<Canvas>()->SetSortingOrder(5);
    // Centred at (540 - 240, 960 - 260) = (300, 700), exactly the point OnlyA.
    AddPanel("Popup", overlay, {100, 100}, {-240, -260});
    // Made after the first canvas but ordered by sorting order, not by creation.
    CanvasObject->GetComponent<Canvas>()->SetSortingOrder(10);
    EXPECT_EQ(HitAt(OnlyA), "A");
    // Now 0 against the overlay's 5. With the order at 10 the first canvas was on top, and the
    // same point gives the other answer after nothing but this change.
    CanvasObject->GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(HitAt(OnlyA), "Popup");
}
