/*
 * Checks which counter object a flying prop is sent to, given a list that pairs prop ids with
 * targets found by name under the HUD.
 */
#include "ui/UIFlyPropList.h"

#include "ArrivalComponentsFixture.h"

#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

class UIFlyPropListTest : public ArrivalTest {
protected:
    UIFlyPropListTest() {
        engine::GameObject* hud = engine::GameObject::Create("Hud", m_Airport);
        m_Gold = engine::GameObject::Create("Gold", hud);
        m_Gems = engine::GameObject::Create("Gems", hud);
        m_List = AddConfigured<UIFlyPropList>(
            hud, {{"m_FlyPropTargetList",
                   {{{"Id", 10000}, {"Target", "Gold"}}, {{"Id", 10001}, {"Target", "Gems"}}}}});
    }
    engine::GameObject* m_Gold = nullptr;
    engine::GameObject* m_Gems = nullptr;
    UIFlyPropList* m_List = nullptr;
};

TEST_F(UIFlyPropListTest, APropFliesToItsCounterOrElseToTheFirstOne) {
    EXPECT_EQ(m_List->GetFlyTarget(10000), m_Gold);
    EXPECT_EQ(m_List->GetFlyTarget(10001), m_Gems);
    // An id without an entry falls back to the first target in the list.
    EXPECT_EQ(m_List->GetFlyTarget(10009), m_Gold);
    // With an empty list there is no first target to fall back to, so callers can get null.
    m_List->SetFlyPropTargetList({});
    EXPECT_EQ(m_List->GetFlyTarget(10000), nullptr);
}

} // namespace
