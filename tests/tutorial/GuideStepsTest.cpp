#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/DataFilePath.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/GuideFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using tutorialtest::GuideFixture;

constexpr std::string_view DialogLayer = "Canvas/DialogLayer/";
constexpr std::string_view UpgradePanel = "UIUpgradePanel";
// Left unpressed by the walk: building is the play-through's to check, and an upgrade the airport
// cannot afford raises a notice over the panel.
constexpr std::string_view UpgradeButton = "/UpgradeBtn";
// The longest line the dialogue box shows on its lines without shrinking the type.
constexpr std::size_t LongestLine = 90;

std::size_t Characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The dialog panel an object path lies in ("UITaskPanel"), or nothing for the main screen.
std::string PanelOf(std::string_view path) {
    if (!path.starts_with(DialogLayer)) {
        return {};
    }
    path.remove_prefix(DialogLayer.size());
    return std::string(path.substr(0, path.find('/')));
}

bool IsOpen(const std::string& panel) {
    const engine::GameObject* object = engine::GameObject::Find(std::string(DialogLayer) + panel);
    return object != nullptr && object->ActiveInHierarchy();
}

// Every step of the shipped table checked against the game that plays it: each object path names
// an object on the screen, each part is in the facility table, each line is written in every
// language and fits the box, and each camera point lies on the airport. The panels come up as the
// steps bring them: the upgrade panel on the part they selected, the others by the button pointed
// at before, and a step on a panel is pressed once checked (the chest opens the reveal, a slot
// brings up the planes, a close closes), as the tutorial passes its taps on; the upgrade button
// is left alone.
class GuideSteps : public GuideFixture {
protected:
    void OpenThePanelOf(const std::string& path, const AirportPartData& selected, const std::string& opener) {
        const std::string wanted = PanelOf(path);
        if (wanted.empty() || IsOpen(wanted)) {
            return;
        }
        if (wanted == UpgradePanel) {
            EventManager::Send(GameDefine::ClickRoomPartEvent, std::any(selected));
        } else {
            TapObject(opener);
        }
        Play(2.0);
    }
};

TEST_F(GuideSteps, EveryStepOfTheShippedTableNamesSomethingThatExists) {
    GlobalData& data = GlobalData::Instance();
    const auto& steps = data.GuideConfig.GetData();
    ASSERT_FALSE(steps.empty());
    // The walk presses the buttons itself: the tutorial's own overlay would take those taps.
    ASSERT_NE(Panel(), nullptr);
    Panel()->Owner()->SetActive(false);
    const engine::Json raw =
        engine::Json::parse(*engine::Resources::LoadText(std::string(DataFilePath::GuideConfigData)));
    AirportPartData selected{};
    // The last object pointed at outside the panel of the next steps: the button that opens it.
    std::string opener;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(step.Index));
        const engine::Json& row = raw.at(i);
        const bool talks = step.CameraPos == 0 || step.CameraPos == 6;
        for (const char* column :
             {"English", "Chinese", "TraditionalChinese", "French", "German", "Italian", "Portuguese",
              "Spanish", "Japanese", "Russian", "Malaysian", "Indonesian"}) {
            const std::string text = row.at(column).get<std::string>();
            EXPECT_EQ(!text.empty(), talks) << column;
            EXPECT_LE(Characters(text), LongestLine) << column << ": " << text;
        }
        if (step.CameraPos == 1) {
            selected = {static_cast<GameDefine::AirportModule>(step.PartData.Module), step.PartData.Id,
                        step.PartData.Index};
            EXPECT_NE(data.UpgradeConfig.GetData(selected), nullptr) << "no such part";
            // A panel position: on the screen.
            EXPECT_LE(std::abs(step.LightPos.x), 540.0f);
            EXPECT_LE(std::abs(step.LightPos.y), 960.0f);
        }
        if (step.CameraPos == 3) {
            // A point on the airport's ground, from the city road to the runway.
            EXPECT_EQ(step.LightPos.y, 0.0f);
            EXPECT_LE(std::abs(step.LightPos.x), 175.0f);
            EXPECT_GE(step.LightPos.z, -8.0f);
            EXPECT_LE(step.LightPos.z, 204.0f);
        }
        if (step.ObjectPath.empty()) {
            EXPECT_TRUE(step.CameraPos != 2 && step.CameraPos != 5 && step.CameraPos != 6)
                << "points at nothing";
            continue;
        }
        OpenThePanelOf(step.ObjectPath, selected, opener);
        engine::GameObject* object = engine::GameObject::Find(step.ObjectPath);
        ASSERT_NE(object, nullptr) << "nothing at " << step.ObjectPath;
        auto* rect = object->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << step.ObjectPath << " is not on the screen";
        const glm::vec2 centre = rect->ScreenRect().Center();
        EXPECT_TRUE(centre.x > 0.0f && centre.x < 1080.0f && centre.y > 0.0f && centre.y < 1920.0f)
            << step.ObjectPath << " lies off the screen";
        opener = step.ObjectPath;
        if (step.ObjectPath.starts_with(DialogLayer) && !step.ObjectPath.ends_with(UpgradeButton)) {
            TapObject(step.ObjectPath);
            Play(2.0);
        }
    }
}

} // namespace
