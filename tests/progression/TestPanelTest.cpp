/*
 * Opens the panel behind the debug button in a release and a debug build and checks where its
 * button leads. Native->Debug is set before OpenDoor, so the panel is shown with the build type
 * already known.
 */
#include "boosts/BoostTest.h"
#include "progression/UITestPanel.h"
#include "ui/UIPanelAttrs.h"

#include <memory>

namespace {

class TestPanel : public boosttest::BoostTest {
protected:
    engine::GameObject* OpenDoor() {
        Manager().ShowPanel(std::make_shared<UITestAttr>());
        Step(0.1);
        return engine::GameObject::Find("Canvas/LoadLayer/UITestPanel");
    }
};

TEST_F(TestPanel, AReleaseBuildHidesTheDebugDoorAndItOpensNothing) {
    Native->Debug = false;
    engine::GameObject* panel = OpenDoor();
    ASSERT_NE(panel, nullptr) << "the panel the game opens at every start exists";
    EXPECT_FALSE(panel->FindChild("Btn")->ActiveSelf());
    // The handler is called directly, past the hidden button, to show that it checks the build
    // type itself.
    panel->GetComponent<UITestPanel>()->OnClickedBtn();
    Step(0.1);
    EXPECT_EQ(engine::GameObject::Find("Canvas/GuideLayer/UIDebugPanel"), nullptr);
}

TEST_F(TestPanel, ADebugBuildShowsTheDoorToTheDebugPanel) {
    Native->Debug = true;
    engine::GameObject* panel = OpenDoor();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->FindChild("Btn")->ActiveSelf());
    panel->GetComponent<UITestPanel>()->OnClickedBtn();
    Step(0.1);
    EXPECT_NE(engine::GameObject::Find("Canvas/GuideLayer/UIDebugPanel"), nullptr);
}

} // namespace
