/*
 * Checks the burst of reward icons that flies from a panel to a counter. Show makes the icons from
 * a template, scatters them around the burst and sends them off one after another; each landing
 * plays a coin, and the last one runs the callback and ends the burst. Time is played in steps
 * placed just before and after the expected landings.
 */
#include "ui/FlyProp.h"

#include "ArrivalComponentsFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace arrivaltest;

namespace {

const glm::vec3 BurstAt{500.0f, 800.0f, 0.0f};
const glm::vec3 Counter{100.0f, 1800.0f, 0.0f};

class FlyPropTest : public ArrivalTest {
protected:
    // A burst as a panel makes it: a copy of its template with the icon image as a child.
    FlyProp* MakeBurst() {
        engine::GameObject* burst = engine::ui::CreateUiObject("FlyProp", nullptr);
        burst->SetPosition(BurstAt);
        engine::GameObject* icon = engine::ui::CreateUiObject("Icon", burst);
        icon->AddComponent<engine::ui::Image>();
        // The burst destroys itself when it is done, so the tests ask this token, taken
        // beforehand, and not a pointer that may no longer be valid.
        m_BurstLife = burst->Life();
        return AddConfigured<FlyProp>(burst, {{"m_Icon", "Icon"}, {"m_Radius", 50}, {"m_Speed", 10}});
    }
    bool BurstAlive() const { return m_BurstLife.IsAlive(); }

    engine::LifeToken m_BurstLife;
    int m_Calls = 0;
};

TEST_F(FlyPropTest, ABigRewardFliesTwentyIconsEachArrivalPlaysTheCoinAndTheLastCallsBack) {
    FlyProp* burst = MakeBurst();
    burst->Show(Counter, 10000, 500, [this] { ++m_Calls; });
    EXPECT_EQ(burst->IconList().size(), 20u);
    EXPECT_EQ(burst->Owner()->FindChild("Icon"), nullptr) << "the template is gone";
    Play(0.2);
    EXPECT_EQ(SoundsPlayed("get_coin"), 0u);
    EXPECT_EQ(m_Calls, 0);
    Play(1.0);
    EXPECT_EQ(m_Calls, 0) << "the last icon leaves 19 × 0.025 s after the first";
    // The last icon leaves at 0.25 + 19 × 0.025 = 0.725 s and flies at most 0.75 s, so it lands by
    // 1.475 s, between the checks at 1.2 s and 1.6 s.
    Play(0.4);
    EXPECT_EQ(SoundsPlayed("get_coin"), 20u);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_FALSE(BurstAlive());
    // Another second shows that the callback is not repeated.
    Play(1.0);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(FlyPropTest, IconsScatterAroundTheBurstThenLandOnTheCounter) {
    FlyProp* burst = MakeBurst();
    burst->Show(Counter, 10000, 4, [this] { ++m_Calls; });
    Play(0.2);
    for (engine::GameObject* icon : burst->IconList()) {
        // 4 icons scatter at most 0.04 of the radius, in their own quadrant.
        EXPECT_LE(glm::length(icon->LocalPosition()), 0.04f * 50.0f + 1e-3f);
        EXPECT_GT(icon->LocalScale().x, 1.0f);
    }
    engine::GameObject* last = burst->IconList().back();
    // The flights take 0.75 s (the longest) and leave 0.025 s apart from 0.25 s on: at 1.035 s the
    // first has landed and the last is still on its way.
    Play(0.835);
    // Landed icons leave the list from the front. The fourth leaves at 0.325 s and lands at about
    // 1.075 s, so at 1.035 s it must still be at the back.
    ASSERT_GE(burst->IconList().size(), 1u);
    ASSERT_LE(burst->IconList().size(), 3u);
    ASSERT_EQ(burst->IconList().back(), last);
    EXPECT_LT(glm::distance(last->Position(), Counter), glm::distance(BurstAt, Counter));
    EXPECT_EQ(m_Calls, 0);
    Play(0.1);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_FALSE(BurstAlive());
}

TEST_F(FlyPropTest, ARewardOfOneScattersOneIconBarelyAway) {
    FlyProp* burst = MakeBurst();
    burst->Show(Counter, 10001, 1, [this] { ++m_Calls; });
    ASSERT_EQ(burst->IconList().size(), 1u);
    Play(0.2);
    // For a single icon the scatter is at most 0.01 of the radius of 50, which is half a unit.
    EXPECT_LE(glm::length(burst->IconList().front()->LocalPosition()), 0.01f * 50.0f + 1e-4f);
    Play(1.2);
    EXPECT_EQ(m_Calls, 1);
    EXPECT_EQ(SoundsPlayed("get_coin"), 1u);
}

TEST_F(FlyPropTest, ANothingRewardCallsBackAtOnce) {
    FlyProp* burst = MakeBurst();
    burst->Show(Counter, 10000, 0, [this] { ++m_Calls; });
    // No time is played: with nothing to land, the callback runs inside Show and the burst is gone
    // when it returns.
    EXPECT_EQ(m_Calls, 1);
    EXPECT_FALSE(BurstAlive());
}

TEST(FlyPropScatter, IconIGoesIntoQuadrantIModFour) {
    const glm::vec2 signs[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (std::int64_t i = 0; i < 20; ++i) {
        const glm::vec2 offset = FlyProp::ScatterOffset(i, 20);
        // Multiplying by the expected sign makes a right offset positive or zero. Icon 6 uses
        // entry 2, so its x must not be positive nor its y negative.
        EXPECT_GE(offset.x * signs[i % 4].x, 0.0f) << i;
        EXPECT_GE(offset.y * signs[i % 4].y, 0.0f) << i;
        EXPECT_LE(glm::length(offset), 0.2f * std::sqrt(2.0f) + 1e-5f) << i;
    }
}

} // namespace
