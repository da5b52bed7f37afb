#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/Sequence.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui

class UIFlyPropList;
class UITaskTips;

// The controller of the main game screen. It decides how a run begins (tutorial, plain start, or
// a warm-up that fast-forwards the airport behind the loading cover), measures the offline absence,
// evaluates the tasks, keeps the HUD's badges and the ads-profit countdown up to date and opens the
// panels behind the HUD's buttons.
class GameScene : public engine::Component {
public:
    static constexpr float ReadySpeed = 20.0f;
    static constexpr int ReadySeconds = 100;
    static constexpr float ReadyPeopleToTarget = 100.0f;
    static constexpr float PlayPeopleToTarget = 0.2f;

    // The HUD canvas and the controller of the game scene, from their prefabs; the airport is built
    // beside them by its own subsystems.
    static GameScene* CreateScreen();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Event handlers.
    void OnShowUiUpgradePanel(const std::any& arg);
    void OnCloseUiUpgradePanel(const std::any& arg);
    void OnAdsProfitUpdate(const std::any& arg);
    void OnAirportPartUpgrade(const std::any& arg);
    void OnUpdateGamePropCount(const std::any& arg);
    void OnShopFreeChestTimerChange(const std::any& arg);
    void OnTaskClaimChang(const std::any& arg);
    void OnOfflineProfit(const std::any& arg);

    // Button handlers. A panel that is not in the game yet shows the short notice instead.
    void OnClickedTaskBtn();
    void OnClickedFundBtn();
    void OnClickedPlaneListBtn();
    void OnClickedPlaneLinesBtn();
    void OnClickedPlaneBtn();
    void OnClickedShopBtn();
    void OnClickedBuyGemsBtn();
    void OnClickedNewGiftBtn();
    void OnClickedVideoProfitBtn();
    void OnClickedAnalyticsBtn();
    void OnClickedSettingBtn();

    // The evaluations the screen runs at its start and again on its events.
    void InitOfflineProfit();
    void InitTaskData();
    void InitAdsProfitTime();
    void InitShopFreeFlag();
    void InitFund();
    void InitGiftPackageBtn();
    void InitVideoProfitBtn();

    GameDefine::AirportModule AirportMode() const { return m_AirportMode; }

    // Scene paths of the HUD objects the screen drives, and "buttons": the scene path of each HUD
    // button with the name of the handler it calls ({"Canvas/.../ShopBtn": "OnClickedShopBtn"}).
    void Configure(const engine::Json& fields);

private:
    engine::Sequence ReadyGame();
    void EndReady();
    void OnAdsProfitTimeUpdate(float time);
    void OnAdsProfitTimeFinish();
    void ShowAdsProfitTime(float seconds);
    void BindButtons();
    void ResolveObjects();
    static void SetShown(engine::GameObject* object, bool shown);

    GameDefine::AirportModule m_AirportMode = GameDefine::AirportModule::NullModule;
    engine::ui::Text* m_AdsProfitTimeText = nullptr;
    UIFlyPropList* m_FlyPropList = nullptr;
    engine::GameObject* m_UILayer = nullptr;
    engine::ui::CanvasGroup* m_MenuRightUp = nullptr;
    engine::GameObject* m_ShopFreeFlag = nullptr;
    engine::GameObject* m_TaskFlag = nullptr;
    engine::GameObject* m_FundFlag = nullptr;
    UITaskTips* m_TaskTips = nullptr;
    engine::GameObject* m_GiftPackage = nullptr;
    engine::GameObject* m_VideoProfitBtn = nullptr;
    engine::GameObject* m_VideoTips = nullptr;
    engine::ui::Text* m_TestText = nullptr;
    float m_ReadyTime = 0.0f;
    // The warm-up has changed the time scale and the run-wide flags and not yet put them back.
    bool m_IsReadying = false;

    // Where the HUD objects are, from the scene asset.
    struct Paths {
        std::string UILayer, AdsProfitTimeText, FlyPropList, MenuRightUp, ShopFreeFlag, TaskFlag, FundFlag,
            TaskTips, GiftPackage, VideoProfitBtn, VideoTips, TestText;
        std::vector<std::pair<std::string, std::string>> Buttons;
    } m_Paths;
};
