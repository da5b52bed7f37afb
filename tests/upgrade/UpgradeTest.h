#pragma once

#include "core/GlobalData.h"
#include "engine/ui/UiRuntime.h"
#include "support/EventLog.h"
#include "support/GameTest.h"
#include "support/ResourceOverlay.h"

#include <any>
#include <string>
#include <string_view>

namespace upgradetest {

// A facility table of one part: the smoking room, 600 s to build for 100 gold and 100 gems to finish
// at once.
inline constexpr std::string_view TimedSmokingRoomTable = R"([
{"Module":1,"Id":0,"Index":0,"TitleKey":"UpgradeName_1","MaxLevel":2,"BuildTime":[600,600,0],
 "QuickBuildConsume":[100,100,0],
 "LevelUpValueList":[{"Level":0,"LevelUpAttrList":[{"Id":10002,"NowCount":0,"AddCount":10}]}],
 "LevelUpDemand":[{"Level":0,"Module":10,"TargetLevel":0}],
 "LevelUpConsumeList":[{"Level":0,"IdCountList":[{"Id":10000,"Count":100}]}],"Icon":"1_0","NameKey":"PartName_1_0"}
])";
inline constexpr AirportPartData SmokingRoom{GameDefine::AirportModule::SmokingModule, 0, 0};

// Stands in for the airport's module controllers: an ordered construction starts its named
// countdown on real time and is announced; when the countdown ends the construction finishes the
// way the scene finishes it (level up, attributes, "AirportPartUpgrade", state, "ModuleBuildDestroy"),
// companion parts left out.
class ConstructionStandIn {
public:
    ConstructionStandIn();
    ~ConstructionStandIn();
    ConstructionStandIn(const ConstructionStandIn&) = delete;
    ConstructionStandIn& operator=(const ConstructionStandIn&) = delete;

    void OnModuleBuild(const std::any& arg);

private:
    static void Finish(std::int32_t module);
};

// A started new game with a canvas at the 1080 x 1920 reference and the upgrade panel's components,
// in which a test opens the upgrade panel and presses its buttons. A test fixture may replace the
// facility table before the game starts.
class UpgradeTest : public testsupport::GameTest {
protected:
    explicit UpgradeTest(std::string_view facilityTable = {});
    ~UpgradeTest() override;

    static GlobalData& Hub() { return GlobalData::Instance(); }
    static RecordSaveData& Save() { return Hub().RecordSave; }
    static Decimal Amount(GameDefine::GameProp prop) { return Save().GetGamePropCount(prop); }
    static void SetAmount(GameDefine::GameProp prop, std::int64_t amount) {
        Save().SetGamePropCount(prop, Decimal(amount));
    }
    // Puts a built module's main part at a level.
    static void SetBuilt(GameDefine::AirportModule module, std::int32_t level);

    // Opens the upgrade panel for a part and waits until it has slid in; null when it did not open.
    engine::GameObject* Open(const AirportPartData& part);
    // The open panel object under the dialog layer, or null.
    static engine::GameObject* Dialog(std::string_view name);
    // Taps an object at its centre (a button), and lets the button's cool-down pass.
    void Tap(engine::GameObject* object);
    void Tap(std::string_view dialogPath);
    void Step(double seconds) { Play(seconds); }

    testsupport::ResourceOverlay Resources;
    engine::ui::UiRuntime Runtime{m_Engine};
    ConstructionStandIn Construction;
    engine::GameObject* Canvas = nullptr;
};

} // namespace upgradetest
