/*
 * Checks that panels open from a record on the right layer, close again, and hide or restore each
 * other when stacked. A record carries the asset path, the layer and optional data, and its
 * identity, not its path, tells open panels apart. ShowPanel opens a plain panel and
 * ShowPanelStack one that pauses the stacked panel beneath it; the two kinds do not affect each
 * other. The fixture writes two small prefabs holding a probe component, which notes when it was
 * enabled and started and which record it had by then.
 */
#include "ui/UIManager.h"

#include "UiFixture.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "ui/UIBasePanel.h"
#include "ui/UIPanelAttrs.h"

#include <gmock/gmock.h>

using corvel::ui::manager::LayerDepth;
using corvel::ui::manager::UIAttr;
using corvel::ui::manager::UIAttrPtr;
using corvel::ui::manager::UIBasePanel;
using corvel::ui::manager::UIManager;
using engine::GameObject;

namespace {

// A panel that notes what it saw and keeps a little state of its own.
class ProbePanel : public UIBasePanel {
public:
    void OnEnable() override {
        // Looks at the record on the first enable only. A stacked panel is enabled again when the
        // one above it closes, and by then it has its record, which would spoil the answer.
        if (Enables++ == 0) {
            HadRecordAtEnable = PanelAttr() != nullptr;
        }
    }
    void Start() override {
        RecordAtStart = PanelAttr();
        ++Starts;
    }
    int Enables = 0;
    int Starts = 0;
    bool HadRecordAtEnable = false;
    // Keeps the record itself, so a test can compare it with the one it passed in.
    UIAttrPtr RecordAtStart;
    int State = 0;
};

constexpr const char* ProbePath = "UIPrefabs/UIProbe/UIProbePanel";
constexpr const char* OtherProbePath = "UIPrefabs/UIProbe/UIOtherProbePanel";

std::string ProbePrefab(const char* name) {
    // The name goes between two raw strings, because the JSON is full of quotes. Anchors from 0 to
    // 1 with no size delta stretch the probe over its whole layer, which the tap in the middle of
    // the canvas relies on.
    return std::string(R"({"name": ")") + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Image", "color": "#00000080"}, {"type": "ProbePanel"}]})";
}

class PanelManagerTest : public uitest::UiTest {
public:
    PanelManagerTest() {
        // The prefabs name their component by this string, so it must be registered before one of
        // them is opened. Files are written with the .json ending, while records give the path
        // without it.
        engine::ComponentRegistry::Register<ProbePanel>("ProbePanel");
        Resources.Write(std::string(ProbePath) + ".json", ProbePrefab("Probe"));
        Resources.Write(std::string(OtherProbePath) + ".json", ProbePrefab("OtherProbe"));
    }
    static UIAttrPtr Record(const char* path = ProbePath, LayerDepth layer = LayerDepth::Dailog) {
        // The empty std::any means no data. The layer has to be passed along with it, as the
        // constructors otherwise choose one by whether data is given.
        return std::make_shared<UIAttr>(path, std::any(), layer);
    }
    static ProbePanel* Probe(GameObject* object) {
        // Passes null through, so a panel that failed to open shows up as a null probe in the test
        // instead of crashing here.
        return object ? object->GetComponent<ProbePanel>() : nullptr;
    }
    // Gives null for a layer that has not been made yet. The names are those of the scene objects,
    // so LayerDepth::Dailog is found as "DialogLayer".
    GameObject* Layer(const char* name) const { return CanvasObject->FindChild(name); }
};

TEST(PanelRecords, EachPanelOpensFromItsAssetOnItsLayer) {
    struct Case {
        UIAttrPtr Record;
        const char* Path;
        LayerDepth Layer;
    };
    const Case cases[] = {
        {std::make_shared<UIAddSpeedAttr>([](bool) {}), "UIPrefabs/UIAddSpeed/UIAddSpeedPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIAdditionalPeopleAttr>(), "UIPrefabs/UIAdditionalPeople/UIAdditionalPeoplePanel",
         LayerDepth::Dailog},
        {std::make_shared<UIAssignAttr>(3), "UIPrefabs/UIAssign/UIAssignPanel", LayerDepth::Dailog},
        {std::make_shared<UIDebugAttr>(), "UIPrefabs/UIDebug/UIDebugPanel", LayerDepth::Guide},
        {std::make_shared<UITestAttr>(), "UIPrefabs/UIDebug/UITestPanel", LayerDepth::Load},
        {std::make_shared<UIFundAttr>(nullptr), "UIPrefabs/UIFund/UIFundPanel", LayerDepth::Dailog},
        {std::make_shared<UIGameAnalyticsAttr>(), "UIPrefabs/UIGameAnalytics/UIGameAnalyticsPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIGuideAttr>(0), "UIPrefabs/UIGuide/UIGuidePanel", LayerDepth::Guide},
        {std::make_shared<UILoadingAttr>(), "UIPrefabs/UILoading/UILoadingPanel", LayerDepth::Load},
        {std::make_shared<UILoanAttr>(nullptr), "UIPrefabs/UILoan/UILoanPanel", LayerDepth::Dailog},
        {std::make_shared<UIModifyPerkAttr>(2), "UIPrefabs/UIModifyPerk/UIModifyPerkPanel",
         LayerDepth::Dailog},
        {std::make_shared<UINewGiftAttr>(), "UIPrefabs/UINewGift/UINewGiftPanel", LayerDepth::Dailog},
        {std::make_shared<UIAdvancedGiftAttr>(), "UIPrefabs/UINewGift/UIAdvancedGiftPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIMasterGiftAttr>(), "UIPrefabs/UINewGift/UIMasterGiftPanel", LayerDepth::Dailog},
        {std::make_shared<UIPlanePackageAttr>(), "UIPrefabs/UINewGift/UIPlanePackagePanel",
         LayerDepth::Dailog},
        {std::make_shared<UIOfflineProfitAttr>(std::chrono::hours(2)),
         "UIPrefabs/UIOfflineProfit/UIOfflineProfitPanel", LayerDepth::Dailog},
        {std::make_shared<UIPlaneListAttr>(), "UIPrefabs/UIPlaneList/UIPlaneListPanel", LayerDepth::Dailog},
        {std::make_shared<UIPlaneAttr>(7), "UIPrefabs/UIPlaneAttr/UIPlaneAttrPanel", LayerDepth::Dailog},
        {std::make_shared<UIPlaneLinesAttr>(), "UIPrefabs/UIPlaneLines/UIPlaneLinesPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIPlaneTimeTableAttr>(), "UIPrefabs/UIPlaneTimeTable/UIPlaneTimeTablePanel",
         LayerDepth::Dailog},
        {std::make_shared<UIRateUsAttr>(), "UIPrefabs/UIRateUs/UIRateUsPanel", LayerDepth::Dailog},
        {std::make_shared<UISettingAttr>(), "UIPrefabs/UISetting/UISettingPanel", LayerDepth::Dailog},
        {std::make_shared<UIShopAttr>(4), "UIPrefabs/UIShop/UIShopPanel", LayerDepth::Dailog},
        {std::make_shared<UIShopShowPlaneAttr>(5), "UIPrefabs/UIShop/UIShopShowPlanePanel",
         LayerDepth::Dailog},
        {std::make_shared<UITaskAttr>(nullptr), "UIPrefabs/UITask/UITaskPanel", LayerDepth::Dailog},
        {std::make_shared<UIShortTipsAttr>(), "UIPrefabs/UITips/UIShortTipsPanel", LayerDepth::Load},
        {std::make_shared<UITipsAttr>(UICreateTipsData{}), "UIPrefabs/UITips/UITipsPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIUpgradeTipsAttr>(AirportPartData{}), "UIPrefabs/UITips/UIUpgradeTipsPanel",
         LayerDepth::Dailog},
        {std::make_shared<UIUpgradeAttr>(AirportPartData{}), "UIPrefabs/UIUpgrade/UIUpgradePanel",
         LayerDepth::Dailog},
        {std::make_shared<UIVideoProfitAttr>(nullptr), "UIPrefabs/UIVideoProfit/UIVideoProfitPanel",
         LayerDepth::Dailog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(c.Record->Path(), c.Path);
        EXPECT_EQ(c.Record->Layer(), c.Layer);
        // The expected name is the part of the path after its last slash, so
        // "UIPrefabs/UIFund/UIFundPanel" gives "UIFundPanel".
        EXPECT_EQ(c.Record->Name(), std::string(c.Path).substr(std::string(c.Path).rfind('/') + 1));
    }
    // These numbers are places in the table above: 7 is the guide record and 15 the offline profit
    // one. A row added before them shifts both.
    EXPECT_EQ(*cases[7].Record->DataAs<std::int32_t>(), 0);
    // The two hours are held as std::chrono::seconds and must be asked for by that very type; they
    // compare equal to hours(2) because chrono converts units. Another type gives a null pointer,
    // so callers have to check before they dereference.
    EXPECT_EQ(*cases[15].Record->DataAs<std::chrono::seconds>(), std::chrono::hours(2));
    EXPECT_EQ(cases[15].Record->DataAs<std::int32_t>(), nullptr) << "a mismatched type reads as none";
}

TEST(PanelRecords, ConstructorsPickTheLayer) {
    // A path alone means the normal layer, and data moves the panel to the dialog layer. A layer
    // given explicitly wins over both, as the Guide case with data shows.
    EXPECT_EQ(UIAttr("UIPrefabs/A/APanel").Layer(), LayerDepth::Normal);
    EXPECT_FALSE(UIAttr("UIPrefabs/A/APanel").Data().has_value());
    EXPECT_EQ(UIAttr("UIPrefabs/A/APanel", 5).Layer(), LayerDepth::Dailog);
    EXPECT_EQ(UIAttr("APanel", 5, LayerDepth::Guide).Name(), "APanel");
}

TEST_F(PanelManagerTest, WithoutACanvasNothingOpensAndTheWarningSaysWhy) {
    GameObject::Destroy(CanvasObject);
    testsupport::LogCapture log;
    auto record = Record();
    EXPECT_EQ(Manager().ShowPanel(record), nullptr);
    EXPECT_EQ(Manager().ShowPanelStack(record), nullptr);
    // The message is matched word for word, so a change to the log text has to be made here too.
    EXPECT_TRUE(log.Contains("Canvas 不存在，请仔细查找有无这个对象"));
    EXPECT_FALSE(Manager().IsOpen(record.get()));
    // A failed open must leave nothing behind, neither an open record nor an entry in the stack.
    EXPECT_EQ(Manager().PanelManager().Count(), 0u);
}

TEST_F(PanelManagerTest, LayersAreMadeOnDemandAndDrawInDepthOrderWhateverTheOpeningOrder) {
    // The topmost layer is opened first on purpose. If layers were simply appended as they are
    // made, the dialog layer would come after the load layer and draw over it.
    GameObject* cover = Manager().ShowPanel(Record(ProbePath, LayerDepth::Load));
    GameObject* dialog = Manager().ShowPanel(Record(OtherProbePath, LayerDepth::Dailog));
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(cover->Parent(), Layer("LoadLayer"));
    EXPECT_EQ(dialog->Parent(), Layer("DialogLayer"));
    EXPECT_EQ(Layer("TipsLayer"), nullptr) << "only the layers asked for are made";
    EXPECT_EQ(Layer("NormalLayer"), NormalLayer) << "the scene's own normal layer is kept";
    // A later sibling draws above an earlier one, so the order of these indexes is the drawing
    // order.
    EXPECT_LT(Layer("NormalLayer")->SiblingIndex(), Layer("DialogLayer")->SiblingIndex());
    EXPECT_LT(Layer("DialogLayer")->SiblingIndex(), Layer("LoadLayer")->SiblingIndex());

    auto& rect = engine::ui::RectOf(*Layer("DialogLayer"));
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(rect.Size(), glm::vec2(1080, 1920)) << "a layer covers the whole canvas";

    // A tap in the middle lands on the cover, which draws above the dialog.
    auto hit = engine::ui::EventSystem::Raycast({540, 960});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Object, cover);
}

TEST_F(PanelManagerTest, TwoRecordsOfOnePanelAreTwoOpenPanelsThatCloseOnlyThemselves) {
    auto first = Record();
    // Same path and layer as the first, but a separate object. Open panels are looked up by
    // record, so closing one must not touch the other.
    auto second = Record();
    GameObject* a = Manager().ShowPanel(first);
    GameObject* b = Manager().ShowPanel(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name(), "UIProbePanel") << "named after its asset";
    EXPECT_LT(a->SiblingIndex(), b->SiblingIndex()) << "the later one draws above";

    Manager().ClosePanel(first.get());
    EXPECT_TRUE(a->IsDestroyed()) << "closing destroys at once";
    EXPECT_FALSE(b->IsDestroyed());
    EXPECT_FALSE(Manager().IsOpen(first.get()));
    EXPECT_TRUE(Manager().IsOpen(second.get()));
    EXPECT_EQ(Layer("DialogLayer")->Children().size(), 1u);
}

TEST_F(PanelManagerTest, ShowingAnOpenRecordAgainGivesTheSamePanel) {
    auto record = Record();
    GameObject* first = Manager().ShowPanel(record);
    // The same record is passed twice, so the manager hands back the open object and adds no
    // second child to the layer.
    GameObject* again = Manager().ShowPanel(record);
    EXPECT_EQ(first, again);
    EXPECT_EQ(Layer("DialogLayer")->Children().size(), 1u);
}

TEST_F(PanelManagerTest, TheRecordIsAttachedOnlyAfterThePanelWasEnabled) {
    auto record = Record();
    // The panel is enabled while ShowPanel runs, and its record is attached afterwards. Start
    // comes with the next frame, so it is the first of the two callbacks that can read the data;
    // OnEnable must not count on it at first opening.
    ProbePanel* probe = Probe(Manager().ShowPanel(record));
    ASSERT_NE(probe, nullptr);
    EXPECT_FALSE(probe->HadRecordAtEnable);
    EXPECT_EQ(probe->PanelAttr(), record);
    EXPECT_EQ(probe->PanelManager(), nullptr) << "a plain panel has no stack";
    Step();
    EXPECT_EQ(probe->RecordAtStart, record) << "from its start on it reads its data";
}

TEST_F(PanelManagerTest, AStackedPanelHidesTheOneBeneathUntilItClosesAndTheStateIsKept) {
    auto lower = Record();
    auto upper = Record(OtherProbePath);
    ProbePanel* below = Probe(Manager().ShowPanelStack(lower));
    // Lets the lower panel run its Start before it is covered. A second Start after it is shown
    // again would then make the count 2 and reveal that it had been built anew.
    Step();
    below->State = 42;
    ProbePanel* above = Probe(Manager().ShowPanelStack(upper));
    ASSERT_NE(above, nullptr);
    EXPECT_FALSE(below->Owner()->ActiveSelf());
    EXPECT_TRUE(above->Owner()->ActiveSelf());
    EXPECT_EQ(above->PanelManager(), &Manager().PanelManager());
    EXPECT_EQ(Manager().PanelManager().LastPausedPanel(), below);
    EXPECT_EQ(Manager().PanelManager().Top(), above);

    GameObject* aboveObject = above->Owner();
    // Closes the top panel without being told which one, then activates the paused one beneath it,
    // which keeps its object and its State of 42.
    Manager().ClosePanelStack();
    EXPECT_TRUE(aboveObject->IsDestroyed());
    EXPECT_FALSE(Manager().IsOpen(upper.get()));
    EXPECT_TRUE(below->Owner()->ActiveSelf());
    Step();
    EXPECT_EQ(below->State, 42);
    EXPECT_EQ(below->Starts, 1) << "shown again, not opened again";
    EXPECT_EQ(Manager().PanelManager().Top(), below);
}

TEST_F(PanelManagerTest, PlainPanelsAndTheStackLeaveEachOtherAlone) {
    ProbePanel* plain = Probe(Manager().ShowPanel(Record(ProbePath)));
    ProbePanel* stacked = Probe(Manager().ShowPanelStack(Record(OtherProbePath)));
    EXPECT_TRUE(plain->Owner()->ActiveSelf()) << "the first stacked panel hides nothing";
    EXPECT_EQ(Manager().PanelManager().LastPausedPanel(), nullptr);
    // The second stacked panel pauses the first, while the plain panel stays active although it
    // lies on the same layer.
    ProbePanel* secondStacked = Probe(Manager().ShowPanelStack(Record(OtherProbePath)));
    EXPECT_TRUE(plain->Owner()->ActiveSelf());
    EXPECT_FALSE(stacked->Owner()->ActiveSelf());
    ProbePanel* laterPlain = Probe(Manager().ShowPanel(Record(ProbePath)));
    EXPECT_TRUE(secondStacked->Owner()->ActiveSelf()) << "a plain panel hides no stacked one";

    // Closes the hidden stacked panel as well as the visible one, and leaves both plain panels,
    // including the one opened after them.
    Manager().PanelManager().CloseAllPanel();
    EXPECT_TRUE(stacked->Owner()->IsDestroyed());
    EXPECT_TRUE(secondStacked->Owner()->IsDestroyed());
    EXPECT_FALSE(plain->Owner()->IsDestroyed());
    EXPECT_FALSE(laterPlain->Owner()->IsDestroyed());
}

TEST_F(PanelManagerTest, ClosingWhatIsNotOpenDoesNothing) {
    auto open = Record();
    Manager().ShowPanel(open);
    auto neverOpened = Record();
    // A panel is open here, but a plain one, so the stack is empty and there is nothing to close.
    // The next two calls try a record that was never shown and a null one.
    Manager().ClosePanelStack();
    Manager().DestroyUI(neverOpened.get());
    Manager().ClosePanel(nullptr);
    EXPECT_TRUE(Manager().IsOpen(open.get()));
}

TEST_F(PanelManagerTest, APanelWithoutAnAssetLogsAndHidesNothing) {
    ProbePanel* stacked = Probe(Manager().ShowPanelStack(Record()));
    testsupport::LogCapture log;
    EXPECT_EQ(Manager().ShowPanel(Record("UIPrefabs/UINowhere/UINowherePanel")), nullptr);
    // The fixture writes no asset for the loan panel, so this open fails too. The panel beneath
    // may be paused only once the new one exists, or a missing asset would leave the player with
    // no stacked panel at all.
    EXPECT_EQ(Manager().ShowPanelStack(std::make_shared<UILoanAttr>(nullptr)), nullptr);
    EXPECT_TRUE(log.Contains("UIPrefabs/UINowhere/UINowherePanel"));
    EXPECT_TRUE(log.Contains("UIPrefabs/UILoan/UILoanPanel"));
    EXPECT_TRUE(stacked->Owner()->ActiveSelf()) << "nothing opened over it";
    EXPECT_EQ(Manager().PanelManager().Count(), 1u);
}

TEST_F(PanelManagerTest, PanelsCloseTheWayTheyWereOpened) {
    auto stackedRecord = Record();
    ProbePanel* stacked = Probe(Manager().ShowPanelStack(stackedRecord));
    ProbePanel* plain = Probe(Manager().ShowPanel(Record(OtherProbePath)));
    // A panel closes itself through the stack manager it was given, and a plain panel has none, so
    // this call does nothing. Plain panels are closed through the UI manager with their record.
    plain->ClosePanel();
    EXPECT_FALSE(plain->Owner()->IsDestroyed()) << "a plain panel has no stack to forward to";
    // Works although a plain panel was opened later, because that one is not on the stack.
    stacked->ClosePanel();
    EXPECT_TRUE(stacked->Owner()->IsDestroyed());
    EXPECT_FALSE(Manager().IsOpen(stackedRecord.get()));
}

TEST_F(PanelManagerTest, ASecondManagerRemovesItself) {
    GameObject* extra = GameObject::Create("[UIManager]");
    extra->AddComponent<UIManager>();
    // No frame is stepped first: the duplicate is gone by the time AddComponent returns, and the
    // first manager stays the instance.
    EXPECT_TRUE(extra->IsDestroyed());
    EXPECT_EQ(UIManager::Instance(), &Manager());
}

TEST_F(PanelManagerTest, PanelsGoWithTheirSceneAndTheManagerCarriesOn) {
    auto record = Record();
    Manager().ShowPanelStack(record);
    // The next scene brings a bare canvas without a normal layer or a manager. The manager must
    // outlive the change of scene, find the new canvas and make its layers afresh.
    m_Engine.RegisterScene("Next", [] {
        GameObject* canvas = engine::ui::CreateUiObject("Canvas", nullptr);
        canvas->AddComponent<engine::ui::Canvas>();
    });
    m_Engine.LoadScene("Next");
    Step();
    ASSERT_EQ(UIManager::Instance(), &Manager());
    // The old panel went with its scene, so its record must count as closed and the stack as
    // empty. A leftover entry would have ClosePanelStack act on a destroyed panel and would keep
    // the same record from opening again.
    EXPECT_FALSE(Manager().IsOpen(record.get()));
    EXPECT_EQ(Manager().PanelManager().Count(), 0u);
    Manager().ClosePanelStack();
    GameObject* reopened = Manager().ShowPanel(record);
    ASSERT_NE(reopened, nullptr);
    // The panel's parent is its layer, and the layer's parent is the canvas.
    EXPECT_EQ(reopened->Parent()->Parent(), GameObject::Find("Canvas")) << "the new scene's canvas";
}

} // namespace
