/*
 * Builds the game screen from prefabs, then runs it from saved state and events. Configure stores
 * scene paths, Awake turns them into object pointers and subscribes to events, and Start picks the
 * opening: tutorial, plain start or the ReadyGame warm-up. After that the Init methods do the
 * work: each reads GlobalData afresh and sets its badge, label or button, so they can be called
 * again whenever an event says that something changed. HUD pointers may be null throughout, and
 * each use checks for that. Button clicks go through one table of handler names, and the handlers
 * open panels through a shared helper.
 */
#include "screens/GameScene.h"

#include "audio/AudioManager.h"
#include "core/AutoSave.h"
#include "core/EventManager.h"
#include "core/GameApp.h"
#include "core/GlobalData.h"
#include "core/TimeManager.h"
#include "data/ToolHelper.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/Text.h"
#include "screens/hud/HudComponents.h"
#include "screens/hud/UIQuitPanel.h"
#include "screens/hud/UITaskTips.h"
#include "ui/NextGiftPack.h"
#include "ui/UIFlyPropList.h"
#include "ui/UIManager.h"
#include "ui/UIPanelAttrs.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

using corvel::ui::manager::UIAttr;
using corvel::ui::manager::UIManager;
using GameDefine::AirportModule;
using GameDefine::GameProp;

namespace {

constexpr std::string_view GameCanvasPrefab = "UIPrefabs/UIGamePanel/GameCanvas";
constexpr std::string_view HudPrefab = "UIPrefabs/UIGamePanel/UIGamePanel";
constexpr std::string_view ProfitTipsPrefab = "UIPrefabs/UITips/UIProfitTips";
constexpr std::string_view GameScenePrefab = "UIPrefabs/UIGamePanel/GameScene";
constexpr std::string_view NormalLayerName = "NormalLayer";

// Opens a panel plainly; null when there is no panel manager or no asset for it.
engine::GameObject* ShowPanel(const std::shared_ptr<UIAttr>& attr) {
    UIManager* manager = UIManager::Instance();
    if (manager == nullptr) {
        engine::LogWarning(engine::Concat("no panel manager: ", attr->Path(), " is not opened"));
        return nullptr;
    }
    return manager->ShowPanel(attr);
}

// Opens the panel behind a button. A panel that is not in the game yet gives the short notice
// instead of nothing at all.
bool ShowPanelOrShortTips(const std::shared_ptr<UIAttr>& attr) {
    // The asset is looked up before the manager is asked, so a panel without a prefab goes
    // straight to the notice. The result matters to callers that change the HUD along with the
    // panel, such as OnShowUiUpgradePanel.
    if (engine::Prefab::Load(attr->Path()) != nullptr && ShowPanel(attr) != nullptr) {
        return true;
    }
    EventManager::Send(GameDefine::ShowShortTipsEvent);
    return false;
}

// Events carry enumerations boxed either as the enumeration or as its number.
template <typename Enum>
std::optional<std::int32_t> BoxedNumber(const std::any& arg) {
    // The pointer form of any_cast matches the exact type and gives null instead of throwing, so
    // both boxings can be tried in turn. An empty argument or another type ends as nullopt, and
    // the caller picks the fallback.
    if (const auto* value = std::any_cast<Enum>(&arg)) {
        return ToInt(*value);
    }
    if (const auto* number = std::any_cast<std::int32_t>(&arg)) {
        return *number;
    }
    return std::nullopt;
}

// A part's level without adding the part to the save when it has never been built.
std::int32_t PartLevel(const RecordSaveData& save, AirportModule module, std::int32_t id,
                       std::int32_t index) {
    // Only a read: a part with no record in the list counts as level 0, the same as one that is
    // not built.
    for (const auto& part : save.Data().UpgradeListData) {
        if (part.Module == ToInt(module) && part.Id == id && part.Index == index) {
            return part.Level;
        }
    }
    return 0;
}

// How many parts of a kind pass `counts` (a test of the part's level).
template <typename Counts>
std::int32_t CountParts(const RecordSaveData& save, AirportModule module, std::int32_t id, Counts counts) {
    std::int32_t count = 0;
    for (const auto& part : save.Data().UpgradeListData) {
        if (part.Module == ToInt(module) && part.Id == id && counts(part.Level)) {
            ++count;
        }
    }
    // The waiting hall has two more kinds of seat (parts 6 and 7); its seat tasks count them too.
    if (module == AirportModule::WaitingModule && id == 1) {
        // Only index 0 of these two seats is looked at, so they add at most 2 to the count. A seat
        // without a record is tested as level 0, which fails both "above 0" and any target level
        // of 1 or more.
        for (std::int32_t seat : {6, 7}) {
            if (counts(PartLevel(save, module, seat, 0))) {
                ++count;
            }
        }
    }
    return count;
}

// Turns a task into one number to compare with its maximum. The first filled block among A to D
// decides: A gives the amount held of a prop, B the level of one part, C how many parts of a kind
// are built, D how many have reached a level. With a D target of 5 and parts at levels 3, 5 and 8,
// the progress is 2. A task with no block filled stays at 0.
Decimal TaskProgress(RecordSaveData& save, const TaskConfigData::TaskData& task) {
    if (const auto& a = task.TaskDataA) {
        return save.GetGamePropCount(a->Id);
    }
    if (const auto& b = task.TaskDataB) {
        return PartLevel(save, b->Module, b->Id, b->Index);
    }
    if (const auto& c = task.TaskDataC) {
        return CountParts(save, c->Module, c->Id, [](std::int32_t level) { return level > 0; });
    }
    if (const auto& d = task.TaskDataD) {
        return CountParts(save, d->Module, d->Id,
                          [target = d->Level](std::int32_t level) { return level >= target; });
    }
    return 0;
}

using ButtonHandler = void (GameScene::*)();

// The keys are the names the scene asset uses under "buttons", so renaming one here without
// changing the asset leaves that button unwired, with a warning from BindButtons. The table is
// built on the first call and shared afterwards.
const std::map<std::string, ButtonHandler, std::less<>>& ButtonHandlers() {
    static const std::map<std::string, ButtonHandler, std::less<>> handlers{
        {"OnClickedTaskBtn", &GameScene::OnClickedTaskBtn},
        {"OnClickedFundBtn", &GameScene::OnClickedFundBtn},
        {"OnClickedPlaneListBtn", &GameScene::OnClickedPlaneListBtn},
        {"OnClickedPlaneLinesBtn", &GameScene::OnClickedPlaneLinesBtn},
        {"OnClickedPlaneBtn", &GameScene::OnClickedPlaneBtn},
        {"OnClickedShopBtn", &GameScene::OnClickedShopBtn},
        {"OnClickedBuyGemsBtn", &GameScene::OnClickedBuyGemsBtn},
        {"OnClickedNewGiftBtn", &GameScene::OnClickedNewGiftBtn},
        {"OnClickedVideoProfitBtn", &GameScene::OnClickedVideoProfitBtn},
        {"OnClickedAnalyticsBtn", &GameScene::OnClickedAnalyticsBtn},
        {"OnClickedSettingBtn", &GameScene::OnClickedSettingBtn},
    };
    return handlers;
}

} // namespace

GameScene* GameScene::CreateScreen() {
    RegisterHudComponents();
    engine::GameObject* canvas = engine::Prefab::Instantiate(GameCanvasPrefab);
    // Both the HUD and the income notices hang under this layer. Without it neither is built, and
    // both errors are logged.
    engine::GameObject* normalLayer = canvas != nullptr ? canvas->FindChild(NormalLayerName) : nullptr;
    if (normalLayer == nullptr || engine::Prefab::Instantiate(HudPrefab, normalLayer) == nullptr) {
        engine::LogError("the game screen's HUD could not be built: the game runs without it");
    }
    // The income notices pay the hourly income and each line's flights as they show.
    if (normalLayer == nullptr || engine::Prefab::Instantiate(ProfitTipsPrefab, normalLayer) == nullptr) {
        engine::LogError("the income notices could not be built: flights and hours pay nothing");
    }
    // The controller comes last because its ResolveObjects finds HUD objects by scene path, so
    // they have to exist before it wakes.
    engine::GameObject* object = engine::Prefab::Instantiate(GameScenePrefab);
    if (auto* screen = object != nullptr ? object->GetComponent<GameScene>() : nullptr) {
        return screen;
    }
    // Without its asset the screen still starts the run; it only has no HUD to drive.
    engine::LogError(engine::Concat("the game screen asset ", GameScenePrefab, " is missing or broken"));
    // Nothing here configures this instance, so its paths are empty: ResolveObjects leaves the
    // pointers null without warnings, and no buttons are bound.
    return engine::GameObject::Create("MainScreen")->AddComponent<GameScene>();
}

// Only paths and handler names are stored here. Nothing is looked up until Awake, so a wrong path
// shows up there as a warning and not as a bad field.
void GameScene::Configure(const engine::Json& json) {
    namespace fields = engine::ui::fields;
    fields::Read(json, "uiLayer", m_Paths.UILayer);
    fields::Read(json, "adsProfitTimeText", m_Paths.AdsProfitTimeText);
    fields::Read(json, "flyPropList", m_Paths.FlyPropList);
    fields::Read(json, "menuRightUp", m_Paths.MenuRightUp);
    fields::Read(json, "shopFreeFlag", m_Paths.ShopFreeFlag);
    fields::Read(json, "taskFlag", m_Paths.TaskFlag);
    fields::Read(json, "fundFlag", m_Paths.FundFlag);
    fields::Read(json, "taskTips", m_Paths.TaskTips);
    fields::Read(json, "giftPackage", m_Paths.GiftPackage);
    fields::Read(json, "videoProfitBtn", m_Paths.VideoProfitBtn);
    fields::Read(json, "videoTips", m_Paths.VideoTips);
    fields::Read(json, "testText", m_Paths.TestText);
    if (auto buttons = json.find("buttons"); buttons != json.end()) {
        if (!buttons->is_object()) {
            fields::ReportBadField("buttons", "an object of button paths and handler names");
            // "buttons" is the last field read, so leaving here loses none of the others.
            return;
        }
        for (const auto& [path, handler] : buttons->items()) {
            if (handler.is_string()) {
                // The name is not checked against the table yet; BindButtons does that and skips
                // the ones it does not know.
                m_Paths.Buttons.emplace_back(path, handler.get<std::string>());
            } else {
                fields::ReportBadField(path, "the name of a button handler");
            }
        }
    }
}

void GameScene::ResolveObjects() {
    auto find = [](const std::string& path) -> engine::GameObject* {
        // An empty path means the asset leaves this object out, which is accepted silently. A path
        // that is given but finds nothing is logged.
        if (path.empty()) {
            return nullptr;
        }
        engine::GameObject* object = engine::GameObject::Find(path);
        if (object == nullptr) {
            engine::LogWarning(engine::Concat("game screen: no object at ", path));
        }
        return object;
    };
    auto component = [&find]<typename T>(const std::string& path, T*& out) {
        engine::GameObject* object = find(path);
        // An object that exists but lacks the wanted component also gives null, and this case is
        // not logged.
        out = object != nullptr ? object->GetComponent<T>() : nullptr;
    };
    m_UILayer = find(m_Paths.UILayer);
    component(m_Paths.AdsProfitTimeText, m_AdsProfitTimeText);
    component(m_Paths.FlyPropList, m_FlyPropList);
    component(m_Paths.MenuRightUp, m_MenuRightUp);
    m_ShopFreeFlag = find(m_Paths.ShopFreeFlag);
    m_TaskFlag = find(m_Paths.TaskFlag);
    m_FundFlag = find(m_Paths.FundFlag);
    component(m_Paths.TaskTips, m_TaskTips);
    m_GiftPackage = find(m_Paths.GiftPackage);
    m_VideoProfitBtn = find(m_Paths.VideoProfitBtn);
    m_VideoTips = find(m_Paths.VideoTips);
    component(m_Paths.TestText, m_TestText);
}

void GameScene::BindButtons() {
    for (const auto& [path, name] : m_Paths.Buttons) {
        auto handler = ButtonHandlers().find(name);
        engine::GameObject* object = engine::GameObject::Find(path);
        auto* button = object != nullptr ? object->GetComponent<engine::ui::Button>() : nullptr;
        // An unknown handler name, a missing object and an object without a Button are all treated
        // alike: this entry is logged and the rest are still wired.
        if (handler == ButtonHandlers().end() || button == nullptr) {
            engine::LogWarning(engine::Concat("game screen: button ", path, " -> ", name, " is not wired"));
            continue;
        }
        // The method pointer is copied into the listener because the iterator it comes from is
        // gone after this pass of the loop.
        button->OnClick().AddListener([this, method = handler->second] { (this->*method)(); }, Life());
    }
}

void GameScene::Awake() {
    // Objects are resolved before the subscriptions, so an event that arrives early already finds
    // its HUD pointers set.
    ResolveObjects();
    BindButtons();
    EventManager::Add(GameDefine::OpenUpgradeUiEvent, this, &GameScene::OnShowUiUpgradePanel);
    EventManager::Add(GameDefine::CloseUpgradeUIEvent, this, &GameScene::OnCloseUiUpgradePanel);
    EventManager::Add(GameDefine::AdsProfitUpdateEvent, this, &GameScene::OnAdsProfitUpdate);
    EventManager::Add(GameDefine::AirportPartUpgradeEvent, this, &GameScene::OnAirportPartUpgrade);
    EventManager::Add(GameDefine::UpdateGamePropCountEvent, this, &GameScene::OnUpdateGamePropCount);
    EventManager::Add(GameDefine::ShopFreeChestTimerChange, this, &GameScene::OnShopFreeChestTimerChange);
    EventManager::Add(GameDefine::TaskClaimChangEvent, this, &GameScene::OnTaskClaimChang);
    EventManager::Add(GameDefine::OfflineProfitEvent, this, &GameScene::OnOfflineProfit);
}

// Mirrors Awake: each subscription is removed with the same event, object and method. An event
// added there needs its line here too, or the event manager would keep a handler of a destroyed
// screen.
void GameScene::OnDestroy() {
    EventManager::Remove(GameDefine::OpenUpgradeUiEvent, this, &GameScene::OnShowUiUpgradePanel);
    EventManager::Remove(GameDefine::CloseUpgradeUIEvent, this, &GameScene::OnCloseUiUpgradePanel);
    EventManager::Remove(GameDefine::AdsProfitUpdateEvent, this, &GameScene::OnAdsProfitUpdate);
    EventManager::Remove(GameDefine::AirportPartUpgradeEvent, this, &GameScene::OnAirportPartUpgrade);
    EventManager::Remove(GameDefine::UpdateGamePropCountEvent, this, &GameScene::OnUpdateGamePropCount);
    EventManager::Remove(GameDefine::ShopFreeChestTimerChange, this, &GameScene::OnShopFreeChestTimerChange);
    EventManager::Remove(GameDefine::TaskClaimChangEvent, this, &GameScene::OnTaskClaimChang);
    EventManager::Remove(GameDefine::OfflineProfitEvent, this, &GameScene::OnOfflineProfit);
    if (m_IsReadying) {
        // Leaving the scene in the middle of the warm-up must not leave the whole game at 20 times
        // speed with passengers snapping onto targets from afar.
        EndReady();
    }
}

void GameScene::Start() {
    GlobalData& data = GlobalData::Instance();
    // A guide state of 0 takes the tutorial branch. Any other value takes the loading cover,
    // followed by the warm-up if GameLoadSate is still set, or by the plain start if it is not.
    if (data.RecordSave.GetGuideState() != 0) {
        ShowPanel(std::make_shared<UILoadingAttr>());
        InitOfflineProfit();
        if (data.GameLoadSate) {
            // The HUD stays hidden during the warm-up; ReadyGame shows it again and only then runs
            // the evaluations that the other two branches run at once.
            SetShown(m_UILayer, false);
            StartSequence(ReadyGame());
        } else {
            InitTaskData();
            InitAdsProfitTime();
            InitShopFreeFlag();
            InitFund();
            EventManager::Send(GameDefine::ReadtGameStart);
        }
    } else {
        ShowPanel(std::make_shared<UIGuideAttr>(GlobalData::GuideResumeStep(data.LocalSave.GetGuideIndex())));
        InitTaskData();
        InitAdsProfitTime();
        InitShopFreeFlag();
        InitFund();
        // Clears the warm-up request, so a later Start in the same run does not fast-forward
        // unless something sets it again.
        data.GameLoadSate = false;
    }
    // Update takes an active tip as one already on display and stops there, so the tip has to
    // begin hidden for its conditions to be tested.
    SetShown(m_VideoTips, false);
    InitGiftPackageBtn();
    ShowPanel(std::make_shared<UIShortTipsAttr>());
    ShowPanel(std::make_shared<UITestAttr>());
    // After the short notice, which tells the player about a restored or failing save.
    Owner()->AddComponent<AutoSave>();
}

engine::Sequence GameScene::ReadyGame() {
    // Set before the global changes below, so that OnDestroy knows it has to undo them if the
    // scene goes away between two waits.
    m_IsReadying = true;
    GlobalData::Instance().GameAddSpeedState = true;
    m_ReadyTime = 0.0f;
    const std::uint64_t firstFrame = engine::Engine::Get().Clock().FrameCount;
    engine::Time::SetTimeScale(ReadySpeed);
    GlobalData::Instance().PeopleToTarget = ReadyPeopleToTarget;
    // Game seconds: at 20 times speed each lasts a twentieth of a real second.
    co_await engine::Wait(1.0);
    // One pass for each game second. With ReadySeconds at 100 there are 100 waits in all, counting
    // the one above, or at least 5 real seconds at speed 20. PeopleToTarget drops by 1 a pass: 99
    // after the first, 1 after the 99th, and the floor holds it at 1 on the last, until EndReady
    // sets the value for play.
    while (true) {
        m_ReadyTime += 1.0f;
        float& peopleToTarget = GlobalData::Instance().PeopleToTarget;
        peopleToTarget = std::max(1.0f, peopleToTarget - 1.0f);
        if (m_ReadyTime >= static_cast<float>(ReadySeconds)) {
            break;
        }
        co_await engine::Wait(1.0);
    }
    // Normal speed and the run-wide flags come back before the HUD appears, so the evaluations
    // below and the ads-profit timer start at normal time scale.
    EndReady();
    engine::LogInfo(engine::Concat("the start-up fast-forward took ",
                                   engine::Engine::Get().Clock().FrameCount - firstFrame, " frames"));
    SetShown(m_UILayer, true);
    InitTaskData();
    InitAdsProfitTime();
    InitShopFreeFlag();
    InitFund();
    InitVideoProfitBtn();
    // The time scale is 1 again, so this is a full second. The start event goes out only after the
    // HUD has been filled in.
    co_await engine::Wait(1.0);
    EventManager::Send(GameDefine::ReadtGameStart);
}

// Shared by the normal end of the warm-up and by OnDestroy. Clearing m_IsReadying keeps OnDestroy
// from restoring everything a second time after a warm-up that ran to its end.
void GameScene::EndReady() {
    GlobalData& data = GlobalData::Instance();
    data.PeopleToTarget = PlayPeopleToTarget;
    engine::Time::SetTimeScale(1.0f);
    data.GameLoadSate = false;
    data.GameAddSpeedState = false;
    m_IsReadying = false;
}

void GameScene::Update() {
    // Checked before the early return below, so the key works whether or not the video tip exists
    // or is showing.
    if (engine::Input::GetKeyDown(SDLK_ESCAPE)) {
        UIQuitPanel::OnEscapeKey();
    }
    if (m_VideoTips == nullptr || m_VideoTips->ActiveSelf()) {
        return;
    }
    GlobalData& data = GlobalData::Instance();
    // Three conditions together: enough real time since start-up, the tip not yet recorded as used
    // in the save, and no guide running. OnClickedVideoProfitBtn records the use, which ends these
    // showings.
    if (engine::Time::RealtimeSinceStartup() >= GameDefine::VideoTipsTime &&
        !data.RecordSave.GetVideoTipsState() && !data.IsGuide) {
        m_VideoTips->SetActive(true);
    }
}

void GameScene::SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// --- Offline absence -------------------------------------------------------------------------

void GameScene::InitOfflineProfit() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const engine::Ticks offlineTime = save.GetOfflineTime();
    // Zero means that no absence is waiting to be settled. The last line of this method writes it,
    // so repeated calls do not offer the same absence twice.
    if (offlineTime == 0) {
        return;
    }
    const engine::Ticks netTime = GameApp::NetTime();
    if (netTime <= offlineTime) {
        // No network time yet, or a clock earlier than the moment of leaving: measure next time.
        return;
    }
    const engine::Ticks absenceTicks = engine::SubtractTicks(netTime, offlineTime);
    // OffLineTime is in seconds and is scaled to ticks for the comparison. A shorter absence gets
    // no offer and is simply cleared at the end.
    if (absenceTicks > GameDefine::OffLineTime * engine::TicksPerSecond) {
        std::chrono::seconds absence(absenceTicks / engine::TicksPerSecond);
        const Decimal limitHours = save.GetGamePropCount(GameProp::OfflineTimeProp);
        // The absence is capped by the hours the player holds as OfflineTimeProp. With 2 hours
        // held, 3 hours away (10800 s against 7200 s) is cut to 2 hours, while 1 hour away stays
        // as it is. The cap is in whole hours and never below zero.
        if (Decimal(absence.count()) > limitHours * Decimal(3600)) {
            absence = std::chrono::hours(std::max<std::int64_t>(0, limitHours.Truncate().ToInt64()));
        }
        // The panel has to open before the saved time is cleared, since the absence it is given
        // would otherwise be lost.
        if (ShowPanel(std::make_shared<UIOfflineProfitAttr>(absence)) == nullptr) {
            // The time away stays saved until an offer can be made for it.
            engine::LogWarning("the offline profit panel cannot open; the time away is kept for later");
            return;
        }
        if (m_TestText != nullptr) {
            m_TestText->Owner()->SetAsLastSibling();
            m_TestText->SetText(engine::Concat("离线时间:", engine::FormatTicks(offlineTime),
                                               "\r\n本次登录时间:", engine::FormatTicks(netTime)));
        }
    }
    // Reached after an offer was made or when the absence was too short for one. The early returns
    // above skip it, so the moment of leaving survives them.
    save.SetOfflineTime(0, true);
}

// --- Tasks, badges and the gift button ---------------------------------------------------------

void GameScene::InitTaskData() {
    GlobalData& data = GlobalData::Instance();
    RecordSaveData& save = data.RecordSave;
    bool badge = false;
    for (const TaskConfigData::TaskData& task : data.TaskConfig.GetData()) {
        // A finished task is neither evaluated nor counted for the badge.
        if (save.GetTaskFinished(task.TaskId)) {
            continue;
        }
        // Success is kept once recorded: the progress is not measured again, so spending a prop
        // later does not take the task back.
        if (!save.GetTaskSuccess(task.TaskId)) {
            Decimal progress = TaskProgress(save, task);
            // Progress is saved even when the task is not done. With a maximum of 5, a progress of
            // 3 is stored and the loop moves on; at 5 the tip shows, success is recorded and the
            // badge lights. As success is recorded right after, the tip shows once for each task.
            save.SetTaskTimes(task.TaskId, progress);
            if (progress < Decimal(data.TaskConfig.GetTaskMax(task.TaskId))) {
                continue;
            }
            if (m_TaskTips != nullptr) {
                m_TaskTips->Show(task.TaskId);
            }
            save.SetTaskSuccess(task.TaskId);
        }
        badge = true;
    }
    SetShown(m_TaskFlag, badge);
}

void GameScene::InitShopFreeFlag() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    const Decimal keys = save.GetGamePropCount(GameProp::WhiteKey) +
                         save.GetGamePropCount(GameProp::PurpleKey) +
                         save.GetGamePropCount(GameProp::GoldKey);
    // Any one reason lights the badge: a key of any of the three colours, free chest openings
    // below ShopFreeMax, or a free chest time of 0.
    SetShown(m_ShopFreeFlag, keys > Decimal(0) || save.GetShopFreeChestTimes() < GameDefine::ShopFreeMax ||
                                 save.GetShopFreeChestTime() == 0);
}

void GameScene::InitFund() {
    GlobalData& data = GlobalData::Instance();
    const Decimal grade = data.RecordSave.GetGamePropCount(GameProp::AirportGrade);
    bool claimable = false;
    for (const FundConfigData::FundData& fund : data.FundConfig.GetData()) {
        // One fund that is reached and not finished is enough, so the search stops there. At grade
        // 12, an unfinished fund of level 10 lights the badge and one of level 15 does not.
        if (Decimal(fund.Level) <= grade && !data.RecordSave.GetFundFinished(fund.Index)) {
            claimable = true;
            break;
        }
    }
    SetShown(m_FundFlag, claimable);
}

void GameScene::InitGiftPackageBtn() {
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // The button goes only when all three packs are bought. Nothing is done otherwise, so the
    // button keeps the state it has in the scene.
    if (save.GetShopGiftBuy(0) && save.GetShopGiftBuy(1) && save.GetShopGiftBuy(2)) {
        SetShown(m_GiftPackage, false);
    }
}

void GameScene::InitVideoProfitBtn() {
    if (m_VideoProfitBtn != nullptr) {
        // Shrinks to 0.85 in half a second and grows back in another half, so one pulse takes a
        // second. The loop count of -1 repeats it without end.
        engine::Tween::Scale(m_VideoProfitBtn, 0.85f, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// --- Ads-profit countdown -----------------------------------------------------------------------

void GameScene::InitAdsProfitTime() {
    const std::int64_t endTime = GlobalData::Instance().RecordSave.GetAdsProfitTime();
    // No end time is saved, so the countdown is put into its finished state: zero shown, then
    // hidden.
    if (endTime <= 0) {
        OnAdsProfitTimeFinish();
        return;
    }
    TimeManager* timers = TimeManager::Instance();
    if (timers == nullptr) {
        engine::LogWarning("no timer manager: the ads-profit countdown is not shown");
        return;
    }
    if (m_AdsProfitTimeText != nullptr) {
        // The label's parent is switched, not the label alone, so whatever surrounds the text
        // appears and disappears with it.
        SetShown(m_AdsProfitTimeText->Owner()->Parent(), true);
    }
    // The remaining time is worked out from the saved end time on each call, so
    // AdsProfitUpdateEvent only has to come after the new end time is saved.
    timers->AddTimer(GameDefine::AdsProfitTimer, static_cast<float>(ToolHelper::GetTimeDifference(endTime)),
                     TimerFinish::Bound(this, [this] { OnAdsProfitTimeFinish(); }),
                     TimerUpdate::Bound(this, [this](float time) { OnAdsProfitTimeUpdate(time); }), 1.0f,
                     true);
}

void GameScene::ShowAdsProfitTime(float seconds) {
    if (m_AdsProfitTimeText != nullptr) {
        // The cast drops the fraction: 59.9 seconds are shown as 59.
        m_AdsProfitTimeText->SetText(
            GlobalData::GetGameTimeFormat(std::chrono::seconds(static_cast<std::int64_t>(seconds))));
    }
}

void GameScene::OnAdsProfitTimeUpdate(float time) {
    ShowAdsProfitTime(time);
}

// Called when the timer runs out and when InitAdsProfitTime finds no end time. Writing 0 sends the
// next InitAdsProfitTime down that same branch. The save is updated even when there is no label.
void GameScene::OnAdsProfitTimeFinish() {
    ShowAdsProfitTime(0.0f);
    if (m_AdsProfitTimeText != nullptr) {
        SetShown(m_AdsProfitTimeText->Owner()->Parent(), false);
    }
    GlobalData::Instance().RecordSave.SetAdsProfitTime(0);
}

// --- Events ---------------------------------------------------------------------------------------

void GameScene::OnShowUiUpgradePanel(const std::any& arg) {
    const auto* target = std::any_cast<CameraTargetData>(&arg);
    if (target == nullptr) {
        engine::LogWarning("\"OpenUpGradeUi\" without its camera target");
        return;
    }
    // A repeated request for the module that is already open is ignored, so its panel is not
    // opened twice.
    if (target->PartData.Module == m_AirportMode) {
        return;
    }
    // Only a panel that opened hides the menu: otherwise nothing would ever bring it back.
    if (!ShowPanelOrShortTips(std::make_shared<UIUpgradeAttr>(target->PartData))) {
        return;
    }
    if (m_MenuRightUp != nullptr) {
        // The menu is made transparent instead of inactive, and OnCloseUiUpgradePanel turns it
        // back to 1.
        m_MenuRightUp->SetAlpha(0.0f);
    }
    // Set only after the panel has opened; a failed attempt leaves the mode as it was and can be
    // repeated.
    m_AirportMode = target->PartData.Module;
}

void GameScene::OnCloseUiUpgradePanel(const std::any& arg) {
    std::optional<std::int32_t> module = BoxedNumber<AirportModule>(arg);
    // The event may name the module to keep as current. Without a usable value the mode falls back
    // to NullModule, which lets a panel for any real module open again.
    m_AirportMode = module ? static_cast<AirportModule>(*module) : AirportModule::NullModule;
    if (m_MenuRightUp != nullptr) {
        m_MenuRightUp->SetAlpha(1.0f);
    }
}

void GameScene::OnAdsProfitUpdate(const std::any& /*arg*/) {
    InitAdsProfitTime();
}

void GameScene::OnAirportPartUpgrade(const std::any& /*arg*/) {
    // Parts count directly in tasks of kinds B to D, and the fund badge is compared with the
    // airport grade again.
    InitTaskData();
    InitFund();
}

void GameScene::OnUpdateGamePropCount(const std::any& arg) {
    // An argument that is no prop becomes NullProp and falls to the default. Only the listed props
    // bring a new evaluation; a task on another prop has its progress refreshed at the next
    // InitTaskData from elsewhere, so a new task prop may need a case here.
    switch (BoxedNumber<GameProp>(arg).value_or(ToInt(GameProp::NullProp))) {
    case ToInt(GameProp::PowerSubProp):
    case ToInt(GameProp::TransportPeople):
    case ToInt(GameProp::AirportGrade):
    case ToInt(GameProp::AddGoldProp):
        InitTaskData();
        break;
    default:
        break;
    }
}

void GameScene::OnShopFreeChestTimerChange(const std::any& /*arg*/) {
    InitShopFreeFlag();
}

void GameScene::OnTaskClaimChang(const std::any& /*arg*/) {
    // The badge follows the claim state in the save; the tasks are not measured again for this.
    SetShown(m_TaskFlag, GlobalData::Instance().RecordSave.GetTaskClaimState());
}

void GameScene::OnOfflineProfit(const std::any& /*arg*/) {
    // Tries again if an earlier attempt returned early and kept the time of leaving; once that is
    // settled, the call returns at once.
    InitOfflineProfit();
}

// --- Buttons --------------------------------------------------------------------------------------

void GameScene::OnClickedTaskBtn() {
    AudioManager::PlaySound("click_button");
    // m_FlyPropList is passed as resolved in Awake, so it is null when the HUD does not have it.
    ShowPanelOrShortTips(std::make_shared<UITaskAttr>(m_FlyPropList));
}

void GameScene::OnClickedFundBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIFundAttr>(m_FlyPropList));
}

void GameScene::OnClickedPlaneListBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIPlaneListAttr>());
}

void GameScene::OnClickedPlaneLinesBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIPlaneLinesAttr>());
}

void GameScene::OnClickedPlaneBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIPlaneTimeTableAttr>());
}

void GameScene::OnClickedShopBtn() {
    AudioManager::PlaySound("click_button");
    // Both shop buttons open the same panel and differ only in this argument: 0 here, 1 for the
    // gems button.
    ShowPanelOrShortTips(std::make_shared<UIShopAttr>(0));
}

void GameScene::OnClickedBuyGemsBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIShopAttr>(1));
}

void GameScene::OnClickedNewGiftBtn() {
    AudioManager::PlaySound("click_button");
    // With no gift pack left to offer, the click only makes its sound.
    if (auto gift = NextGiftPackAttr()) {
        ShowPanelOrShortTips(gift);
    }
}

void GameScene::OnClickedVideoProfitBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIVideoProfitAttr>(m_FlyPropList));
    RecordSaveData& save = GlobalData::Instance().RecordSave;
    // The first click puts the tip away and saves that, so Update does not bring it up again;
    // later clicks skip the write.
    if (!save.GetVideoTipsState()) {
        SetShown(m_VideoTips, false);
        save.SetVideoTipsState(true);
    }
}

void GameScene::OnClickedAnalyticsBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UIGameAnalyticsAttr>());
}

void GameScene::OnClickedSettingBtn() {
    AudioManager::PlaySound("click_button");
    ShowPanelOrShortTips(std::make_shared<UISettingAttr>());
}
