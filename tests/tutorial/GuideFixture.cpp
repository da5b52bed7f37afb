/*
 * Brings up the game scene in a headless engine and plays its tutorial through real taps. The
 * constructors put their special input in place (a renderer, a dialogue table or save files) and
 * then share one start-up routine. From there PlayTutorialTo calls Answer repeatedly, which looks
 * at the open panel's current step and taps what that kind of step expects. The panel is looked up
 * afresh each time, and its absence is taken as the end of the tutorial.
 */
#include "tutorial/GuideFixture.h"

#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "data/SaveWriter.h"
#include "engine/Input.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "screens/Scenes.h"
#include "support/Tap.h"

#include <limits>

namespace tutorialtest {

namespace {
constexpr std::string_view PanelPath = "Canvas/GuideLayer/UIGuidePanel";
constexpr double Frame = 1.0 / 60.0;

// The airport's renderer joins the engine before the canvases' does, so it draws first.
std::unique_ptr<GuideFixture::Drawn> DrawnUnderTheCanvases(std::unique_ptr<GuideFixture::Drawn> drawn,
                                                           engine::Engine& engine) {
    engine.AddSystem(engine::FrameSystem::Phase::Render, &drawn->Scene);
    return drawn;
}
} // namespace

GuideFixture::GuideFixture(std::unique_ptr<Drawn> drawn)
    : m_Drawn(DrawnUnderTheCanvases(std::move(drawn), m_Engine)) {
    Begin();
}

GuideFixture::GuideFixture(const std::string& dialogueTable) {
    // An empty table leaves the shipped dialogue in place.
    if (!dialogueTable.empty()) {
        m_Resources.Write("Config/Config_Dialogue.json", dialogueTable);
    }
    Begin();
}

GuideFixture::GuideFixture(const SaveFiles& saves) {
    // The saves must be on disk before Begin runs the start-up.
    for (const auto& [name, text] : saves) {
        WriteSave(name, text);
    }
    Begin();
}

void GuideFixture::Begin() {
    engine::ui::Screen::SetSize({1080, 1920});
    StartUp();
    m_Engine.LoadScene(std::string(Scenes::GameScene));
    engine::Prefab::Instantiate("Scenes/GameScene");
    // The screen opens the panel in its first frame; the panel starts in the next.
    Play(2 * Frame);
}

GuideFixture::~GuideFixture() {
    engine::Input::Reset();
    // The engine holds a plain pointer to this scene, so it is taken out before m_Drawn frees it.
    if (m_Drawn != nullptr) {
        m_Engine.RemoveSystem(&m_Drawn->Scene);
    }
}

UIGuidePanel* GuideFixture::Panel() {
    engine::GameObject* panel = engine::GameObject::Find(PanelPath);
    return panel != nullptr ? panel->GetComponent<UIGuidePanel>() : nullptr;
}

std::int32_t GuideFixture::GuideIndex() {
    return GlobalData::Instance().LocalSave.GetGuideIndex();
}

std::int32_t GuideFixture::Kind() {
    const UIGuidePanel* panel = Panel();
    // -100 matches no case in Answer, which then just plays a frame.
    return panel != nullptr && panel->Step() != nullptr ? panel->Step()->CameraPos : -100;
}

void GuideFixture::Tap(glm::vec2 screenPoint) {
    testsupport::Tap(m_Engine, screenPoint, Frame);
}

void GuideFixture::TapObject(std::string_view path) {
    // Adds the path to any failure reported below, as the shared helper only says that there was
    // nothing to tap.
    SCOPED_TRACE(path);
    testsupport::TapObject(m_Engine, engine::GameObject::Find(path), Frame);
}

// Running out of time is not reported as a failure; the caller has to check what is shown.
void GuideFixture::WaitUntilShown(double seconds) {
    for (double waited = 0.0; waited < seconds && Panel() != nullptr && !Panel()->IsStepShown();
         waited += Frame) {
        Play(Frame);
    }
}

void GuideFixture::Answer() {
    UIGuidePanel* panel = Panel();
    // Playing a frame here lets a step that is still appearing move on, so callers can simply call
    // again.
    if (panel == nullptr || !panel->IsStepShown()) {
        Play(Frame);
        return;
    }
    const std::string catcher = std::string(PanelPath) + "/UpgradeBtn";
    switch (Kind()) {
    case 0:
    case 6:
        TapObject(std::string(PanelPath) + "/DialogueLayer/Box");
        // A button takes no second tap within its cool-down.
        Play(0.15);
        TapObject(std::string(PanelPath) + "/DialogueLayer/Box");
        break;
    case 1:
    case 2:
    case 5:
        TapObject(catcher);
        break;
    default:
        Play(Frame);
        break;
    }
}

void GuideFixture::PlayTutorial(double seconds) {
    // With the largest index as its target, only a closed panel or the time limit is expected to
    // end the run.
    PlayTutorialTo(std::numeric_limits<std::int32_t>::max(), seconds);
}

void GuideFixture::PlayTutorialTo(std::int32_t step, double seconds) {
    // Time is the engine's, counted from this call. The loop ends the same way for a reached step,
    // a closed panel and a timeout, so a test tells them apart with Panel() and GuideIndex().
    for (double start = engine::Time::RealtimeSinceStartup();
         Panel() != nullptr && GuideIndex() < step &&
         engine::Time::RealtimeSinceStartup() - start < seconds;) {
        Answer();
    }
}

GuideFixture::SaveFiles GuideFixture::SavedFiles() const {
    // Queued autosaves must land first, or the files read below could be out of date. A file that
    // does not exist gives an empty text.
    SaveWriter::Flush();
    SaveFiles files;
    for (std::string_view name :
         {DataFilePath::LocalSaveData, DataFilePath::RecordSaveData, DataFilePath::AdjustSaveData}) {
        files.emplace(name, ReadSave(name));
    }
    return files;
}

} // namespace tutorialtest
