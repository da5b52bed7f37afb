#include "screens/GameScene.h"

#include "core/AutoSave.h"
#include "core/EventManager.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "data/SaveHealth.h"
#include "data/SaveWriter.h"
#include "data/ToolHelper.h"
#include "engine/ComponentRegistry.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/CaseName.h"
#include "support/GameTest.h"
#include "ui/TaskDescribe.h"
#include "ui/UIBasePanel.h"
#include "ui/UIPanelAttrs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>

using namespace std::chrono_literals;
using corvel::ui::manager::UIBasePanel;
using GameDefine::GameProp;

namespace {

// Ends with a slash because HudObject appends its path directly.
constexpr const char* Hud = "Canvas/NormalLayer/UIGamePanel/";

// Stands in for a panel of a later feature: it only keeps the record it was opened with.
class StandInPanel : public UIBasePanel {};

int g_ReadtGameStart = 0;
int g_ShowShortTips = 0;
void CountReadtGameStart(const std::any&) {
    ++g_ReadtGameStart;
}
void CountShowShortTips(const std::any&) {
    ++g_ShowShortTips;
}

using testsupport::CaseName;
using testsupport::PrintTo;

class GameSceneTest : public testsupport::GameTest {
protected:
    GameSceneTest() {
        engine::Resources::Clear();
        engine::ComponentRegistry::Register<StandInPanel>("StandInPanel");
        for (std::string_view path :
             {UIOfflineProfitAttr::Path, UIGuideAttr::Path, UIUpgradeAttr::Path, UITestAttr::Path}) {
            StandIn(path);
        }
        g_ReadtGameStart = 0;
        g_ShowShortTips = 0;
        EventManager::Add(GameDefine::ReadtGameStart, EventHandler::Of(&CountReadtGameStart));
        EventManager::Add(GameDefine::ShowShortTipsEvent, EventHandler::Of(&CountShowShortTips));
    }
    ~GameSceneTest() override {
        EventManager::Remove(GameDefine::ReadtGameStart, EventHandler::Of(&CountReadtGameStart));
        EventManager::Remove(GameDefine::ShowShortTipsEvent, EventHandler::Of(&CountShowShortTips));
        engine::Resources::Clear();
    }

    // Puts a stand-in where the asset of a panel of a later feature will be.
    static void StandIn(std::string_view path) {
        engine::PrefabNode root;
        root.Name = "StandIn";
        root.Components = {engine::Json{{"type", "RectTransform"}}, engine::Json{{"type", "StandInPanel"}}};
        auto prefab = std::make_shared<const engine::Prefab>(root);
        // Asking for the path with a loader of our own makes the cache hold this prefab under it.
        // The loader ignores the path it is given, as the same prefab shape serves all four
        // panels.
        engine::Resources::Get<engine::Prefab>(path, [&prefab](std::string_view) { return prefab; });
    }

    // A save whose tutorial is finished (or not), with the given amounts and parts.
    void WriteRecord(engine::Json record) {
        // Overwrites whatever the caller passed, whereas GuideState is only filled in when absent.
        // A test can thus ask for an unfinished tutorial by passing 0.
        record["IsFirstLand"] = true;
        if (!record.contains("GuideState")) {
            record["GuideState"] = 1;
        }
        WriteSave("RecordData.json", engine::WriteJson(record));
    }

    // Starts the game and enters the game scene (from the start scene when `fromStart`), then plays
    // the first frame, in which the screen starts.
    GameScene* Enter(bool fromStart = false) {
        StartUp();
        // Set between start-up and loading the scene, because the screen decides in its first
        // frame whether to warm up.
        GlobalData::Instance().GameLoadSate = fromStart;
        m_Engine.LoadScene("GameScene");
        m_Engine.Step(1.0 / 60.0);
        return engine::GameObject::Find("MainScreen")->GetComponent<GameScene>();
    }

    static engine::GameObject* HudObject(const std::string& path) {
        return engine::GameObject::Find(Hud + path);
    }
    // Asks for the active state including the parents, so a child of a hidden object counts as
    // hidden. A path that does not exist gives false as well.
    static bool Shown(const std::string& path) {
        engine::GameObject* object = HudObject(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Null when there is no such object, and also when the object carries no panel component.
    static UIBasePanel* Panel(std::string_view layer, std::string_view name) {
        engine::GameObject* object =
            engine::GameObject::Find(std::string("Canvas/").append(layer).append("/").append(name));
        return object != nullptr ? object->GetComponent<UIBasePanel>() : nullptr;
    }
    static int PanelCount(std::string_view layer, std::string_view name) {
        engine::GameObject* parent = engine::GameObject::Find(std::string("Canvas/").append(layer));
        int count = 0;
        // A missing layer counts as having no panels. Children that are destroyed but still listed
        // are left out, and a panel opened twice counts as two.
        for (engine::GameObject* child :
             parent != nullptr ? parent->Children() : std::vector<engine::GameObject*>{}) {
            count += child->Name() == name && !child->IsDestroyed() ? 1 : 0;
        }
        return count;
    }
    template <typename T>
    static std::optional<T> PanelData(std::string_view layer, std::string_view name) {
        // The result is a copy of the record the panel was opened with, or nullopt if the panel,
        // its attribute or a record of type T is missing. An expected nullopt therefore needs
        // PanelCount beside it to prove that no panel opened.
        UIBasePanel* panel = Panel(layer, name);
        const T* data = panel != nullptr && panel->PanelAttr() ? panel->PanelAttr()->DataAs<T>() : nullptr;
        return data != nullptr ? std::optional<T>(*data) : std::nullopt;
    }

    engine::Ticks Now() const { return m_Clock.Now(); }
    RecordSaveData& Save() { return GlobalData::Instance().RecordSave; }
};

// --- The offline absence ----------------------------------------------------------------------------

struct OfflineCase {
    const char* Name;
    std::int64_t AbsenceSeconds;
    // Kept as text because it is pasted into the JSON as a number, exactly as written.
    const char* LimitHours;
    // The absence the panel is expected to be given, or nullopt if no panel may open.
    std::optional<std::chrono::seconds> Panel;
};

class OfflineAbsence : public GameSceneTest, public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineAbsence, OpensTheOfflinePanelWithTheCountedAbsenceAndClearsTheSavedMoment) {
    const OfflineCase& c = GetParam();
    engine::Json record;
    record["OfflineTime"] = Now() - c.AbsenceSeconds * engine::TicksPerSecond;
    // The count of prop 10010 is the longest absence that is paid, in hours.
    record["GamePropList"] =
        engine::ParseJson(std::string(R"([{"Id":10010,"Count":)") + c.LimitHours + "}]").value();
    WriteRecord(record);
    // Without a network time no absence is evaluated. Setting it to the present makes the absence
    // exactly AbsenceSeconds long.
    GameApp::SetNetTime(Now());
    Enter();

    EXPECT_EQ(PanelData<std::chrono::seconds>("DialogLayer", "UIOfflineProfitPanel"), c.Panel);
    EXPECT_EQ(PanelCount("DialogLayer", "UIOfflineProfitPanel"), c.Panel ? 1 : 0);
    EXPECT_EQ(Save().GetOfflineTime(), 0);
    // Zero in memory is not enough: if the file kept the old moment, the next run could count the
    // same absence again.
    EXPECT_NE(ReadSave("RecordData.json").find("\"OfflineTime\":0,"), std::string::npos);
}

// The limit of 2.5 h is 9000 s. An absence of 2 h 17 min is 8220 s and stays as it is, while 2 h
// 40 min is 9600 s and falls to the whole hours of the limit, 2 h, just as ten hours do. An
// absence must be longer than 60 s to open the panel, so 60 opens nothing and 61 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineAbsence,
    ::testing::Values(OfflineCase{"TenHoursAgainstTwoAndAHalfGiveExactlyTwo", 36000, "2.5", 2h},
                      OfflineCase{"ExactlySixtySecondsOpenNothing", 60, "2.5", std::nullopt},
                      OfflineCase{"SixtyOneSecondsOpenThePanel", 61, "2.5", 61s},
                      OfflineCase{"WithinTheLimitKeepsTheMinutes", 2 * 3600 + 17 * 60, "2.5", 2h + 17min},
                      OfflineCase{"JustOverAFractionalLimitFallsToItsWholeHours", 2 * 3600 + 40 * 60, "2.5",
                                  2h},
                      OfflineCase{"AWholeLimitCapsAtIt", 5 * 3600, "3", 3h}),
    CaseName());

TEST_F(GameSceneTest, WithoutANetworkTimeTheOfflineMomentIsKeptForTheNextEvaluation) {
    const engine::Ticks left = Now() - 3 * 3600 * engine::TicksPerSecond;
    // The limit is 8 hours, so the three hours away count in full once they can be measured.
    WriteRecord({{"OfflineTime", left}, {"GamePropList", {{{"Id", 10010}, {"Count", 8}}}}});
    Enter();
    EXPECT_EQ(GameApp::NetTime(), 0);
    EXPECT_EQ(PanelCount("DialogLayer", "UIOfflineProfitPanel"), 0);
    EXPECT_EQ(Save().GetOfflineTime(), left);

    // A clock earlier than the moment of leaving measures nothing either.
    GameApp::SetNetTime(left - engine::TicksPerSecond);
    // The network time is now one second before the moment of leaving, a difference of -1 s. The
    // saved moment must survive this, or the absence would be lost for the evaluation below.
    EventManager::Send(GameDefine::OfflineProfitEvent);
    EXPECT_EQ(PanelCount("DialogLayer", "UIOfflineProfitPanel"), 0);
    EXPECT_EQ(Save().GetOfflineTime(), left);

    // The network time arrives with the next return from the background.
    GameApp::SetNetTime(Now());
    // Makes the running scene evaluate the absence again without being entered anew.
    EventManager::Send(GameDefine::OfflineProfitEvent);
    EXPECT_EQ(PanelData<std::chrono::seconds>("DialogLayer", "UIOfflineProfitPanel"), 3h);
    EXPECT_EQ(Save().GetOfflineTime(), 0);
}

// --- How a run begins -------------------------------------------------------------------------------

TEST_F(GameSceneTest, AnUnfinishedTutorialOpensAtStepZeroWithoutCoverOfflineOrWarmUp) {
    // Ten hours away and a network time at hand would normally open the offer, so the unfinished
    // tutorial alone holds it back.
    const engine::Ticks left = Now() - 10 * 3600 * engine::TicksPerSecond;
    WriteRecord({{"GuideState", 0}, {"OfflineTime", left}});
    GameApp::SetNetTime(Now());
    Enter(/*fromStart=*/true);

    // An empty optional never equals 0, so this proves both that the panel is open and that it
    // starts at step zero.
    EXPECT_EQ(PanelData<std::int32_t>("GuideLayer", "UIGuidePanel"), 0);
    EXPECT_EQ(Panel("LoadLayer", "UILoadingPanel"), nullptr);
    EXPECT_EQ(PanelCount("DialogLayer", "UIOfflineProfitPanel"), 0);
    EXPECT_EQ(Save().GetOfflineTime(), left);
    EXPECT_FALSE(GlobalData::Instance().GameLoadSate);
    EXPECT_FALSE(GlobalData::Instance().GameAddSpeedState);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Shown("UpBar"));

    // Longer than the five seconds of warm-up and the second after it, so a start event or a
    // pulsing button would have shown by now.
    Play(8.0);
    EXPECT_EQ(HudObject("MenuLeft/VideoProfitRoot/VideoProfitBtn")->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(g_ReadtGameStart, 0);
}

TEST_F(GameSceneTest, EnteringFromTheStartSceneFastForwardsBehindTheCoverThenStartsTheGame) {
    WriteRecord({});
    Enter(/*fromStart=*/true);
    GlobalData& data = GlobalData::Instance();
    EXPECT_NE(Panel("LoadLayer", "UILoadingPanel"), nullptr);
    EXPECT_FALSE(Shown("UpBar"));
    EXPECT_TRUE(data.GameAddSpeedState);
    EXPECT_EQ(engine::Time::TimeScale(), GameScene::ReadySpeed);

    // Passengers snap onto targets from far away at first, less and less, never below 1 unit.
    float previous = data.PeopleToTarget;
    // An upper bound and not an exact value, as Enter has already played the first frame.
    EXPECT_LE(previous, GameScene::ReadyPeopleToTarget);
    // 240 frames of 1/60 s are 4 real seconds, or 80 game seconds at twenty times speed, which is
    // still short of the hundred that end the warm-up.
    for (int frame = 0; frame < 240; ++frame) {
        m_Engine.Step(1.0 / 60.0);
        EXPECT_LE(data.PeopleToTarget, previous);
        EXPECT_GE(data.PeopleToTarget, 1.0f);
        previous = data.PeopleToTarget;
    }
    EXPECT_TRUE(data.GameAddSpeedState);
    EXPECT_EQ(g_ReadtGameStart, 0);

    // A hundred game seconds at twenty times speed take five real seconds, then one more second.
    Play(2.0);
    EXPECT_FALSE(data.GameAddSpeedState);
    EXPECT_FALSE(data.GameLoadSate);
    EXPECT_EQ(data.PeopleToTarget, GameScene::PlayPeopleToTarget);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(Shown("UpBar"));
    // About 6 s have been played before this, right at the edge of five plus one, so the event is
    // only checked a second later.
    Play(1.0);
    EXPECT_EQ(g_ReadtGameStart, 1);

    // The ads-profit button pulses from the end of the warm-up on.
    EXPECT_LT(HudObject("MenuLeft/VideoProfitRoot/VideoProfitBtn")->LocalScale().x, 1.0f);
    // Further play must not send the start event a second time.
    Play(3.0);
    EXPECT_EQ(g_ReadtGameStart, 1);
}

TEST_F(GameSceneTest, APlainStartSendsReadtGameStartAtOnceBehindTheCover) {
    WriteRecord({});
    Enter(/*fromStart=*/false);
    // Enter has played a single frame, so the event came without any warm-up before it.
    EXPECT_EQ(g_ReadtGameStart, 1);
    EXPECT_NE(Panel("LoadLayer", "UILoadingPanel"), nullptr);
    EXPECT_TRUE(Shown("UpBar"));
    EXPECT_FALSE(GlobalData::Instance().GameAddSpeedState);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameSceneTest, LeavingTheSceneDuringTheWarmUpPutsTheSpeedBack) {
    WriteRecord({});
    Enter(/*fromStart=*/true);
    Play(1.0);
    // Ends the test if no warm-up is under way, since a speed of 1 after leaving would then prove
    // nothing.
    ASSERT_EQ(engine::Time::TimeScale(), GameScene::ReadySpeed);
    m_Engine.LoadScene("StartScene");
    GlobalData& data = GlobalData::Instance();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(data.GameAddSpeedState);
    EXPECT_EQ(data.PeopleToTarget, GameScene::PlayPeopleToTarget);
    // Enough time for the rest of the warm-up and the second after it, so a start still pending
    // from the scene that was left would be counted.
    Play(7.0);
    EXPECT_EQ(g_ReadtGameStart, 0);
}

// --- Tasks ----------------------------------------------------------------------------------------

engine::Json Part(int module, int id, int index, int level) {
    // CreateState is the same for each part made here. The level decides whether a part counts as
    // built, and 0 means that it does not.
    return {{"Module", module}, {"Id", id}, {"Index", index}, {"CreateState", 2}, {"Level", level}};
}

TEST_F(GameSceneTest, TheWaitingHallSeatTasksCountItsOtherTwoSeatKindsToo) {
    // Task 31: build 5 seats (part 1) in the waiting hall. Three are built, and one of each of the
    // hall's other two seat kinds.
    WriteRecord({{"UpgradeListData",
                  {Part(8, 0, 0, 1), Part(8, 1, 0, 1), Part(8, 1, 1, 1), Part(8, 1, 2, 1), Part(8, 1, 3, 0),
                   Part(8, 6, 0, 1), Part(8, 7, 0, 1)}}});
    Enter();
    // The target comes from the game's own table, so it is asserted first: with another number the
    // amounts written above would not complete the task.
    ASSERT_EQ(GlobalData::Instance().TaskConfig.GetTaskMax(31), 5);
    // Three seats of part 1 and one each of parts 6 and 7 make 5. The fourth entry of part 1 has
    // level 0 and adds nothing, and neither does part 0, which is no seat.
    EXPECT_EQ(Save().GetTaskTimes(31), Decimal(5));
    EXPECT_TRUE(Save().GetTaskSuccess(31));
    EXPECT_TRUE(Shown("MenuRightUp/TaskBtn/TaskFlag"));

    // The banner announces it (the last task achieved in table order) ...
    ASSERT_TRUE(Shown("UITaskTips"));
    auto* title = HudObject("UITaskTips/Describe")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(title->GetText(), GetTaskDescribe(*GlobalData::Instance().TaskConfig.GetData(31)));
    // Long enough for the banner to go away by itself.
    Play(4.0);
    EXPECT_FALSE(Shown("UITaskTips"));

    // ... once: achieved tasks are not evaluated again.
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, AirportUpgrade{});
    EXPECT_FALSE(Shown("UITaskTips"));
    EXPECT_TRUE(Shown("MenuRightUp/TaskBtn/TaskFlag"));
}

TEST_F(GameSceneTest, AnAchievedUnclaimedTaskKeepsTheBadgeWithoutABanner) {
    // Success without Finished is a task that was achieved in an earlier run and not claimed yet.
    // It needs no announcement, but the badge still has to point to it.
    WriteRecord({{"TaskList", {{{"id", 1}, {"Times", 25}, {"Success", true}, {"Finished", false}}}}});
    Enter();
    EXPECT_TRUE(Shown("MenuRightUp/TaskBtn/TaskFlag"));
    EXPECT_FALSE(Shown("UITaskTips"));

    // Claiming it (the task panel's work) takes the badge away.
    Save().SetTaskFinished(1);
    // The claim was written straight into the save, so the event that announces it has to be sent
    // by hand.
    EventManager::Send(GameDefine::TaskClaimChangEvent);
    EXPECT_FALSE(Shown("MenuRightUp/TaskBtn/TaskFlag"));
}

struct PropChangeCase {
    const char* Name;
    GameProp Prop;
    // Whether a change event for this prop makes the screen check the tasks again.
    bool Evaluates;
};

class TaskEvaluationOnPropChange : public GameSceneTest,
                                   public ::testing::WithParamInterface<PropChangeCase> {};

TEST_P(TaskEvaluationOnPropChange, OnlyThePropsThatTasksTrackReevaluateThem) {
    // Task 1: reach airport grade 25.
    WriteRecord({{"GamePropList", {{{"Id", 10013}, {"Count", 24}}}}});
    Enter();
    ASSERT_FALSE(Save().GetTaskSuccess(1));
    // The goal of 25 is met in the save in every case, whatever prop the event names. Writing the
    // save evaluates nothing by itself, so for gold and gems the task stays open although its goal
    // is reached.
    Save().SetGamePropCount(GameProp::AirportGrade, 25);
    EventManager::Send(GameDefine::UpdateGamePropCountEvent, GetParam().Prop);
    EXPECT_EQ(Save().GetTaskSuccess(1), GetParam().Evaluates);
    EXPECT_EQ(Shown("MenuRightUp/TaskBtn/TaskFlag"), GetParam().Evaluates);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaskEvaluationOnPropChange,
                         ::testing::Values(PropChangeCase{"Gold", GameProp::GoldProp, false},
                                           PropChangeCase{"Gems", GameProp::GemstoneProp, false},
                                           PropChangeCase{"AirportGrade", GameProp::AirportGrade, true},
                                           PropChangeCase{"PowerUse", GameProp::PowerSubProp, true},
                                           PropChangeCase{"PassengersFlown", GameProp::TransportPeople, true},
                                           PropChangeCase{"BonusGold", GameProp::AddGoldProp, true}),
                         CaseName());

// --- The upgrade panel --------------------------------------------------------------------------

TEST_F(GameSceneTest, TheUpgradePanelOfTheModuleShownIsNotOpenedAgainUntilTheCameraLetsGo) {
    WriteRecord({});
    GameScene* screen = Enter();
    auto* menu = HudObject("MenuRightUp")->GetComponent<engine::ui::CanvasGroup>();
    CameraTargetData restaurant{{GameDefine::AirportModule::RestaurantModule, 0, 0}, {}, 0.0f};

    EventManager::Send(GameDefine::OpenUpgradeUiEvent, restaurant);
    // The panel is given the part data alone, not the whole camera target.
    EXPECT_EQ(PanelData<AirportPartData>("DialogLayer", "UIUpgradePanel"), restaurant.PartData);
    EXPECT_EQ(menu->Alpha(), 0.0f);
    EXPECT_EQ(screen->AirportMode(), GameDefine::AirportModule::RestaurantModule);

    // The restaurant is still the module shown, so this second request must be ignored.
    EventManager::Send(GameDefine::OpenUpgradeUiEvent, restaurant);
    EXPECT_EQ(PanelCount("DialogLayer", "UIUpgradePanel"), 1);

    // Closing with NullModule resets the mode. Only after that may the same module open its panel
    // again.
    EventManager::Send(GameDefine::CloseUpgradeUIEvent, GameDefine::AirportModule::NullModule);
    EXPECT_EQ(menu->Alpha(), 1.0f);
    EXPECT_EQ(screen->AirportMode(), GameDefine::AirportModule::NullModule);
    EventManager::Send(GameDefine::OpenUpgradeUiEvent, restaurant);
    EXPECT_EQ(PanelCount("DialogLayer", "UIUpgradePanel"), 2);
    EXPECT_EQ(g_ShowShortTips, 0);
}

// --- Badges, countdown and hint -------------------------------------------------------------------

struct ShopBadgeCase {
    const char* Name;
    int Keys;
    // Five is the day's allowance: 5 taken leaves none, while 4 leaves one and shows the badge.
    int FreeChestsTaken;
    bool VideoChestReady;
    bool Shown;
};

class ShopBadge : public GameSceneTest, public ::testing::WithParamInterface<ShopBadgeCase> {};

TEST_P(ShopBadge, ShowsWhenAKeyAFreeChestOrTheVideoChestIsThere) {
    const ShopBadgeCase& c = GetParam();
    WriteRecord({});
    // The save is changed after start-up but before the scene loads, so the badge is worked out
    // from these values in the first frame.
    StartUp();
    Save().SetGamePropCount(GameProp::PurpleKey, c.Keys);
    Save().SetFreeChestTimes(c.FreeChestsTaken);
    // Zero means the chest is ready; otherwise the saved value is a moment one hour ahead.
    Save().SetShopFreeChestTime(c.VideoChestReady ? 0 : ToolHelper::GetTimeDifference(3600));
    m_Engine.LoadScene("GameScene");
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(Shown("MenuRightUp/ShopBtn/ShopFreeFlag"), c.Shown);

    // The free-chest countdown running out shows it again.
    Save().SetShopFreeChestTime(0);
    // Shown in all four cases now, though only "NothingFree" had it hidden before, so that case
    // proves the change.
    EventManager::Send(GameDefine::ShopFreeChestTimerChange);
    EXPECT_TRUE(Shown("MenuRightUp/ShopBtn/ShopFreeFlag"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopBadge,
                         ::testing::Values(ShopBadgeCase{"NothingFree", 0, 5, false, false},
                                           ShopBadgeCase{"AKey", 1, 5, false, true},
                                           ShopBadgeCase{"FreeChestsLeftToday", 0, 4, false, true},
                                           ShopBadgeCase{"VideoChestReady", 0, 5, true, true}),
                         CaseName());

TEST_F(GameSceneTest, TheFundBadgeFollowsTheGradeAndTheClaimedRungs) {
    WriteRecord({{"GamePropList", {{{"Id", 10013}, {"Count", 0}}}}});
    Enter();
    const auto& funds = GlobalData::Instance().FundConfig.GetData();
    ASSERT_FALSE(funds.empty());
    const FundConfigData::FundData& first = funds.front();
    // The level of the first rung comes from the game's table. If it were 0, the badge would
    // already be due at grade 0.
    EXPECT_EQ(Shown("MenuRightUp/FundBtn/FundFlag"), first.Level <= 0);

    Save().SetGamePropCount(GameProp::AirportGrade, first.Level);
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, AirportUpgrade{});
    EXPECT_TRUE(Shown("MenuRightUp/FundBtn/FundFlag"));

    // Every rung within reach of the grade has to be claimed, not just the first, as several could
    // share its level.
    for (const FundConfigData::FundData& fund : funds) {
        if (fund.Level <= first.Level) {
            Save().SetFundFinished(fund.Index, true);
        }
    }
    EventManager::Send(GameDefine::AirportPartUpgradeEvent, AirportUpgrade{});
    EXPECT_FALSE(Shown("MenuRightUp/FundBtn/FundFlag"));
}

TEST_F(GameSceneTest, TheAdsProfitCountdownShowsUntilTheBoostEnds) {
    WriteRecord({});
    StartUp();
    Save().SetAdsProfitTime(ToolHelper::GetTimeDifference(90));
    m_Engine.LoadScene("GameScene");
    m_Engine.Step(1.0 / 60.0);
    const std::string time = "MenuLeft/VideoProfitRoot/AdsProfitTime";
    ASSERT_TRUE(Shown(time));
    EXPECT_EQ(HudObject(time + "/TimeText")->GetComponent<engine::ui::Text>()->GetText(), "1m 30s");

    // The countdown counts real time.
    engine::Time::SetTimeScale(3.0f);
    // Clock and frames are moved by the same amount. At three times speed a countdown in game time
    // would end after 30 real seconds, but after 89.5 s this one must still show, and at 90.5 s it
    // must be gone.
    m_Clock.AdvanceSeconds(89.5);
    Play(89.5, 0.5);
    EXPECT_TRUE(Shown(time));
    m_Clock.AdvanceSeconds(1.0);
    Play(1.0, 0.5);
    EXPECT_FALSE(Shown(time));
    // At the end the text reads zero and the saved moment is cleared.
    EXPECT_EQ(HudObject(time + "/TimeText")->GetComponent<engine::ui::Text>()->GetText(), "0s");
    EXPECT_EQ(Save().GetAdsProfitTime(), 0);

    // A new boost ("AdsProfitUpdate") starts it again.
    Save().SetAdsProfitTime(ToolHelper::GetTimeDifference(1200));
    EventManager::Send(GameDefine::AdsProfitUpdateEvent);
    EXPECT_TRUE(Shown(time));
    // 1200 s are 20 minutes. The zero seconds are left out, but the space after the minutes stays.
    EXPECT_EQ(HudObject(time + "/TimeText")->GetComponent<engine::ui::Text>()->GetText(), "20m ");
}

struct VideoTipsCase {
    const char* Name;
    bool SeenToday;
    bool Tutorial;
    bool Shown;
};

class VideoTips : public GameSceneTest, public ::testing::WithParamInterface<VideoTipsCase> {};

TEST_P(VideoTips, TheHintAppearsAfterTenMinutesOfPlayUnlessSeenTodayOrInTheTutorial) {
    const VideoTipsCase& c = GetParam();
    WriteRecord({});
    Enter();
    Save().SetVideoTipsState(c.SeenToday);
    // The saved tutorial is finished, so this flag, set once the scene is running, is the only
    // sign of a tutorial the hint can go by.
    GlobalData::Instance().IsGuide = c.Tutorial;
    const std::string tips = "MenuLeft/VideoProfitRoot/VideoTips";
    // 598 s fall short of the ten minutes, and the three seconds played next bring the total to
    // 601 s.
    Play(598.0, 1.0);
    EXPECT_FALSE(Shown(tips));
    Play(3.0, 1.0);
    EXPECT_EQ(Shown(tips), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoTips,
                         ::testing::Values(VideoTipsCase{"NotSeenToday", false, false, true},
                                           VideoTipsCase{"SeenToday", true, false, false},
                                           VideoTipsCase{"DuringTheTutorial", false, true, false}),
                         CaseName());

TEST_F(GameSceneTest, OpeningTheAdsProfitPanelHidesTheHintForTheRestOfTheDay) {
    WriteRecord({});
    GameScene* screen = Enter();
    const std::string tips = "MenuLeft/VideoProfitRoot/VideoTips";
    Play(601.0, 1.0);
    ASSERT_TRUE(Shown(tips));
    screen->OnClickedVideoProfitBtn();
    EXPECT_FALSE(Shown(tips));
    EXPECT_TRUE(Save().GetVideoTipsState());
    // The ten minutes are already over, so the hint would come back within this time if opening
    // the panel had only hidden it for the moment.
    Play(30.0, 1.0);
    EXPECT_FALSE(Shown(tips));
}

} // namespace

// On its own, so that no event of the running airport saves in between.
TEST_F(GameSceneTest, AutosavesEveryThirtySecondsOfPlayAndRightAfterAPlayerAction) {
    StartUp();
    // Put on an object by itself: the game scene is not loaded, so gold changes only where this
    // test changes it.
    engine::GameObject::Create("Saver")->AddComponent<AutoSave>();
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    auto savedGold = [this] {
        // Waits for handed-over saves to reach the disk; without it the file read next could be
        // older than the last save. A file that cannot be parsed or has no gold entry gives zero.
        SaveWriter::Flush();
        auto record = engine::FromJsonText<RecordSaveData::RecordData>(ReadSave("RecordData.json"));
        for (const PropData& prop : record ? record->GamePropList : std::vector<PropData>{}) {
            if (prop.Id == ToInt(GameProp::GoldProp)) {
                return prop.Count;
            }
        }
        return Decimal{};
    };
    save.SetGamePropCount(GameProp::GoldProp, Decimal(777777));
    // 25 s stay below the interval, and the 5.5 s played afterwards make 30.5 s, just past it.
    Play(25.0);
    EXPECT_NE(savedGold(), Decimal(777777)) << "not yet 30 s";
    Play(5.5);
    EXPECT_EQ(savedGold(), Decimal(777777));

    for (std::string_view event : AutoSave::ProgressEvents()) {
        SCOPED_TRACE(event);
        // One more gold for each event gives each round its own value, so a file left by the
        // previous save cannot pass for a new one.
        save.AddGamePropCount(GameProp::GoldProp, Decimal(1));
        const Decimal expected = save.GetGamePropCount(GameProp::GoldProp);
        EventManager::Send(event, std::any());
        // One frame adds only 1/60 s of play, so a save seen here comes from the event and not
        // from the interval.
        m_Engine.Step(1.0 / 60.0);
        EXPECT_EQ(savedGold(), expected) << "saved on the frame after the action";
    }
}

TEST_F(GameSceneTest, TellsThePlayerOfARestoredSaveAndOfAFailingOne) {
    WriteRecord({});
    Enter();
    // Reads the tip currently on screen; a label that is missing or hidden gives an empty text.
    auto noticeText = [] {
        engine::GameObject* label =
            engine::GameObject::Find("Canvas/LoadLayer/UIShortTipsPanel/Body/UI_NoVideo");
        return label != nullptr && label->ActiveInHierarchy()
                   ? label->GetComponent<engine::ui::Text>()->GetText()
                   : std::string();
    };
    // Reported by hand, as no save is damaged in this test. The notice must follow on the next
    // frame.
    SaveHealth::NoteRestored();
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(noticeText(), GlobalData::GetLanguage(SaveHealth::RestoredNotice));

    // The save folder turned into a file: every save fails from now on.
    SaveWriter::Flush();
    // Comes after the flush, so that no write still waiting can run into the folder while it is
    // being removed.
    std::filesystem::remove_all(SaveFolder());
    // The temporary stream closes at the end of the statement, so from here on a plain file
    // occupies the folder's name and no save can be written below it.
    std::ofstream(SaveFolder()) << "not a folder";
    // Within the autosave interval a save is tried, fails, and the player is told on the next frame.
    for (double played = 0.0; played < AutoSave::IntervalSeconds + 1.0 && SaveHealth::FailedWrites() == 0;
         played += 0.1) {
        // Short steps with a flush after each let a failed write be counted at once, so the loop
        // stops soon after the first failure instead of running through the whole interval.
        Play(0.1);
        SaveWriter::Flush();
    }
    EXPECT_GT(SaveHealth::FailedWrites(), 0);
    m_Engine.Step(1.0 / 60.0);
    EXPECT_EQ(noticeText(), GlobalData::GetLanguage(SaveHealth::FailedNotice));
}
