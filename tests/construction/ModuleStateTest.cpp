/*
 * Checks what a module shows in each build state and which taps select its parts. The state tests
 * write a state and levels into the record, initialise a restaurant controller and then compare
 * its model, parts, building flag, timer and start event with a table row. The tap tests look down
 * on the module with a camera, turn world positions into screen points and count the selection
 * events that pointer input brings about. In both, the record has to be written before Init, which
 * builds the scene from it.
 */
#include "ConstructionFixture.h"
#include "construction/AirportModuleController.h"
#include "construction/AirportTarget.h"
#include "core/TimeManager.h"
#include "engine/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <ostream>

namespace constructiontest {
namespace {

using GameDefine::AirportModule;
using GameDefine::AirportModuleState;

constexpr AirportModule Restaurant = AirportModule::RestaurantModule;

struct StateCase {
    const char* Name;
    AirportModuleState State;
    std::int32_t Level;
    // What the scene shows.
    const char* ModuleModel;
    // Tells whether the object holding the parts is active. The parts are loaded under it in
    // either case.
    bool PartsShown;
    bool UnderConstruction;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name
// instead of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.Name;
}

class ModuleStates : public ConstructionTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ModuleStates, ShowTheModelPartsAndCountdownOfTheBuildState) {
    const StateCase& c = GetParam();
    Record().SetModuleState(ToInt(Restaurant), 0, 0, c.State);
    Record().SetUpgradeLevel(ToInt(Restaurant), 0, 0, c.Level);
    if (c.State == AirportModuleState::Creating) {
        // The Creating state needs an end time for the countdown to run to, and this sets both.
        // 600 seconds is long enough that nothing ends during the test.
        StartConstruction(Restaurant, 600);
    }
    // Gives the counter, part 1, a level of its own, so that a mix-up with the main part's level
    // would show in its model name.
    Record().SetUpgradeLevel(ToInt(Restaurant), 1, 0, 2);
    // Has to listen before Init, which is what sends the start event.
    EventRecorder starts(GameDefine::ModuleBuildStartEvent);

    AirportModuleController* controller = AddController(Restaurant, "Restaurant");
    controller->Init();

    ASSERT_NE(controller->ModuleModel(), nullptr);
    EXPECT_EQ(controller->ModuleModel()->Name(), c.ModuleModel);
    ASSERT_NE(controller->LoadedTarget(), nullptr);
    engine::GameObject* targetPoint = controller->LoadedTarget()->Owner();
    EXPECT_EQ(targetPoint->ActiveSelf(), c.PartsShown);
    // Each part is at its own level whether shown or not: the counter at 2, the tables not built.
    ASSERT_EQ(targetPoint->FindChild("Counter0")->Children().size(), 1u);
    EXPECT_EQ(targetPoint->FindChild("Counter0")->Children()[0]->Name(), "Counter2");
    EXPECT_EQ(targetPoint->FindChild("Table1")->Children()[0]->Name(), "TableSpot");

    EXPECT_EQ(controller->BuildFlag() != nullptr, c.UnderConstruction);
    EXPECT_EQ(TimeManager::Instance()->GetTimer(TimerName(Restaurant)) != nullptr, c.UnderConstruction);
    // An assertion rather than an expectation, because Arg(0) below throws when nothing was
    // recorded.
    ASSERT_EQ(starts.Count(), c.UnderConstruction ? 1u : 0u);
    if (c.UnderConstruction) {
        const auto data = starts.Arg<BuildTimeData>(0);
        EXPECT_EQ(data.Module, Restaurant);
        ASSERT_NE(data.Target, nullptr);
        EXPECT_EQ(data.Target->Name(), "BuildingTimeUIPos");
        EXPECT_EQ(data.Target->Parent(), controller->BuildFlag());
        EXPECT_NEAR(TimeManager::Instance()->GetTime(TimerName(Restaurant)), 600.0f, 0.5f);
    }
}

// TimedUpgrade has the same outcome as FirstConstruction although its level is 1: while building
// goes on, the state decides the model and not the level. The last argument turns each row's name
// into the test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ModuleStates,
    ::testing::Values(
        StateCase{"NoCreate", AirportModuleState::NoCreate, 0, "RestaurantLot", false, false},
        StateCase{"FirstConstruction", AirportModuleState::Creating, 0, "RestaurantLot", false, true},
        StateCase{"TimedUpgrade", AirportModuleState::Creating, 1, "RestaurantLot", false, true},
        StateCase{"BuiltLevel1", AirportModuleState::Upgrade, 1, "RestaurantHall1", true, false},
        StateCase{"BuiltLevel2", AirportModuleState::Upgrade, 2, "RestaurantHall2", true, false}),
    [](const auto& param) { return std::string(param.param.Name); });

class ModuleTaps : public ConstructionTest {
protected:
    ModuleTaps() {
        // On the 1080 x 1920 screen a size of 10 shows z from -5 to 15 and, at 10 * 1080 / 1920 =
        // 5.625 to either side, x from about -0.6 to 10.6. The points tapped below, such as (9, 2)
        // and (9, 9), are therefore on screen.
        m_Camera = AddTopCamera(5.0f, 5.0f, 10.0f)->GetComponent<engine::Camera>();
        m_Controller = AddController(Restaurant, "Restaurant");
    }
    glm::vec2 ScreenOf(float x, float z) const {
        return glm::vec2(m_Camera->WorldToScreenPoint({x, 0.0f, z}));
    }

    engine::Camera* m_Camera = nullptr;
    AirportModuleController* m_Controller = nullptr;
    // Member initialisers run before the constructor's body, so both recorders are listening
    // before the controller exists.
    EventRecorder m_Clicks{GameDefine::ClickRoomPartEvent};
    EventRecorder m_CameraMoves{GameDefine::CameraMoveShowEvent};
};

TEST_F(ModuleTaps, ATapOnAnUnbuiltModuleSelectsItsMainPartAndMovesTheCamera) {
    m_Controller->Init();
    Tap(ScreenOf(5.0f, 5.0f));
    ASSERT_EQ(m_Clicks.Count(), 1u);
    EXPECT_EQ(m_Clicks.Arg<AirportPartData>(0), (AirportPartData{Restaurant, 0, 0}));
    ASSERT_EQ(m_CameraMoves.Count(), 1u);
    const auto target = m_CameraMoves.Arg<CameraTargetData>(0);
    EXPECT_EQ(target.PartData, (AirportPartData{Restaurant, 0, 0}));
    EXPECT_EQ(target.Point, glm::vec3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(target.Size, 20.0f);
}

TEST_F(ModuleTaps, PartsAreTappableOnlyOnceTheModuleIsBuilt) {
    struct Case {
        AirportModuleState State;
        std::int32_t Level;
        std::size_t Clicks;
    };
    // The same tap is tried on an unbuilt module, where it must select nothing, and on one built
    // to level 1, where it must select the counter.
    for (const Case& c :
         {Case{AirportModuleState::NoCreate, 0, 0}, Case{AirportModuleState::Upgrade, 1, 1}}) {
        SCOPED_TRACE(c.Level);
        Record().SetModuleState(ToInt(Restaurant), 0, 0, c.State);
        Record().SetUpgradeLevel(ToInt(Restaurant), 0, 0, c.Level);
        AirportModuleController* controller = AddController(Restaurant, "Restaurant");
        controller->Init();
        // The recorder serves both cases, so it is emptied to count this tap alone.
        m_Clicks.Args.clear();
        // The counter stands at (9, 2), away from the module's body.
        Tap(ScreenOf(9.0f, 2.0f));
        ASSERT_EQ(m_Clicks.Count(), c.Clicks);
        if (c.Clicks > 0) {
            EXPECT_EQ(m_Clicks.Arg<AirportPartData>(0), (AirportPartData{Restaurant, 1, 0}));
        }
        // The controller of one case must be gone before the next, or two modules would stand at
        // the same place and both could answer the tap. The step gives the engine a frame to carry
        // out the removal.
        engine::GameObject::Destroy(controller->Owner());
        Step();
    }
}

TEST_F(ModuleTaps, NoSelectionFromASecondFingerADragOrAControlOverTheModule) {
    m_Controller->Init();
    const glm::vec2 body = ScreenOf(5.0f, 5.0f);

    // A second finger taps the body while the first is held elsewhere (a pinch).
    engine::Input::InjectPointer(engine::PointerAction::Down, ScreenOf(9.0f, 9.0f), 0);
    // Each pointer event gets a frame of its own, so that press and release are seen one after the
    // other.
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Down, body, 1);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Up, body, 1);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Up, ScreenOf(9.0f, 9.0f), 0);
    Step();
    EXPECT_EQ(m_Clicks.Count(), 0u);

    // A press on the body that drags away and back.
    engine::Input::InjectPointer(engine::PointerAction::Down, body);
    Step();
    engine::Input::InjectPointer(engine::PointerAction::Move, body + glm::vec2(80.0f, 0.0f));
    Step();
    // The release is back at the point of the press, so only the movement in between tells this
    // from a tap.
    engine::Input::InjectPointer(engine::PointerAction::Up, body);
    Step();
    EXPECT_EQ(m_Clicks.Count(), 0u);

    // A screen control drawn over the body.
    engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* button = engine::ui::CreateUiObject("Button", canvas);
    button->AddComponent<engine::ui::Image>();
    engine::ui::RectOf(*button).SetSizeDelta({400.0f, 400.0f});
    Step();
    // The body is at the screen's centre, (540, 960), so the 400 x 400 button covers x from 340 to
    // 740 and y from 760 to 1160. The step before this lays out the new canvas, and the one after
    // applies the new position.
    engine::ui::RectOf(*button).SetScreenPosition(body);
    Step();
    Tap(body);
    EXPECT_EQ(m_Clicks.Count(), 0u);
}

} // namespace
} // namespace constructiontest
