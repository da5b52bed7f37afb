/*
 * Draws the dialogs, the short notice and the loading cover in a real OpenGL window over a painted
 * backdrop, saves each picture as a PNG and checks a few pixels for the expected colours. SetUp()
 * opens the window, starts the game, fills the save and builds the backdrop; the single test then
 * switches language, opens a panel, lets its motion finish and shoots. Pixels are read from the
 * frame drawn last, so a colour check has to follow its Shoot().
 */
#include "UiFixture.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/Window.h"
#include "engine/render/Gl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIGamePropCount.h"
#include "ui/UIPanelAttrs.h"

#include <filesystem>
#include <iostream>

using engine::GameObject;
using engine::ui::Color;
using engine::ui::Color32;

namespace {

// The tip panels and the loading cover drawn in a real (offscreen) window over a stand-in of the
// game screen, in English, Chinese and Russian. The pictures are kept for a person to look at.
class PanelScreenshots : public uitest::UiTest {
public:
    static constexpr glm::ivec2 WindowSize{720, 1280};

    // GTEST_SKIP leaves the function at once, so without a GL context neither the game nor the
    // backdrop is started and the test body does not run.
    void SetUp() override {
        if (!m_Window.Open("Skyhub panels", WindowSize.x, WindowSize.y)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Window.PumpEvents();
        StartUp();
        // Set before the backdrop is built and without an event: the counters pick these amounts
        // up when they first show.
        GlobalData::Instance().RecordSave.SetGamePropCount(GameDefine::GameProp::GoldProp,
                                                           engine::Decimal(1280));
        GlobalData::Instance().RecordSave.SetGamePropCount(GameDefine::GameProp::GemstoneProp,
                                                           engine::Decimal(35));
        BuildBackdrop();
        std::filesystem::create_directories(Folder);
    }
    // GoogleTest calls this even after a skip in SetUp(), so Close() also runs for a window that
    // failed to open.
    void TearDown() override { m_Window.Close(); }

    static void UseLanguage(std::int32_t language) {
        GlobalData::Instance().LanguageConfig.Reload(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
    }
    // Draws one frame and keeps it as a PNG.
    void Shoot(const std::string& name) {
        // The clear must come before Step(), which draws the frame; afterwards it would wipe the
        // picture about to be saved.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        Step();
        auto file = Folder / (name + ".png");
        ASSERT_TRUE(m_Window.SaveScreenshot(file));
        std::cout << "screenshot: " << file.string() << '\n';
    }
    // The colour on the screen under a UI object's centre, or a point `offset` UI units from it.
    Color32 PixelUnder(const GameObject& object, glm::vec2 offset = {0, 0}) const {
        // The window is 720 wide against a reference of 1080, so a UI unit is 2/3 of a pixel: an
        // offset of -130 units moves the point about 87 pixels to the left.
        glm::vec2 point =
            engine::ui::ScreenCenterOf(object) + offset * (static_cast<float>(WindowSize.x) / 1080.0f);
        Color32 pixel{0};
        glReadBuffer(GL_BACK);
        glReadPixels(static_cast<int>(point.x), static_cast<int>(point.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixel);
        return pixel;
    }
    static bool Near(Color32 a, Color32 b) {
        // Each channel may differ by at most 13, so 242 passes for 255 and 241 does not. Widening
        // to int first matters: in bytes 3 - 5 would wrap round to 254.
        return glm::all(glm::lessThan(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(14)));
    }

    const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "skyhub_ui_panels";

private:
    GameObject* Box(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 position,
                    const char* color, float radius = 0.0f) {
        GameObject* object = AddBox(name, parent, size, position);
        auto* image = object->GetComponent<engine::ui::Image>();
        // The parse result is dereferenced unchecked, so `color` must be a valid hex colour.
        image->SetColor(*engine::ui::ParseHexColor(color));
        image->SetCornerRadius(radius);
        return object;
    }
    // Sky, apron and a top bar with the gold and gem counters: what the dialogs open over.
    void BuildBackdrop() {
        // Boxes added later are drawn over earlier ones, so the sky comes first and the bar last.
        Box("Sky", NormalLayer, {1080, 1920}, {0, 0}, "#8FD0FF");
        Box("Apron", NormalLayer, {1080, 900}, {0, -510}, "#B8C4CF");
        Box("Terminal", NormalLayer, {700, 300}, {-90, -150}, "#F2EEE6", 24);
        Box("Glass", NormalLayer, {620, 90}, {-90, -110}, "#5DA9E9", 12);
        Box("Runway", NormalLayer, {1080, 160}, {0, -760}, "#59636E");
        GameObject* bar = Box("UpBar", NormalLayer, {1040, 120}, {0, 880}, "#14385FCC", 60);
        const struct {
            const char* Icon;
            GameDefine::GameProp Prop;
            float X;
        } counters[] = {{"10000", GameDefine::GameProp::GoldProp, -300},
                        {"10001", GameDefine::GameProp::GemstoneProp, 200}};
        auto atlas = engine::SpriteAtlas::Load("SpriteAtlas/CommonAtlas");
        ASSERT_NE(atlas, nullptr);
        for (const auto& counter : counters) {
            // The icon sits 130 units left of X and the label 20 right of it: for gold, centres at
            // -430 and -280 in the bar.
            GameObject* icon = Box("Icon", bar, {96, 96}, {counter.X - 130, 0}, "#FFFFFF");
            icon->GetComponent<engine::ui::Image>()->SetSprite(atlas->GetSprite(counter.Icon));
            GameObject* label = engine::ui::CreateUiObject("Count", bar);
            engine::ui::RectOf(*label).SetSizeDelta({220, 90});
            engine::ui::RectOf(*label).SetAnchoredPosition({counter.X + 20, 0});
            auto* text = label->AddComponent<engine::ui::Text>();
            text->SetFontSize(52);
            text->SetStyle(engine::ui::FontStyle::Bold);
            text->SetAlignment(engine::ui::Text::Alignment::MiddleLeft);
            // The counter fills the Text added to the same object above.
            label->AddComponent<UIGamePropCount>()->SetGamePropID(static_cast<std::int32_t>(counter.Prop));
        }
    }

    engine::Window m_Window;
};

// One window for the whole program: textures made for one GL context do not carry over to the next.
TEST_F(PanelScreenshots, TheShortageDialogTheShortNoticeAndTheLoadingCover) {
    const struct {
        const char* Name;
        std::int32_t Language;
        GameDefine::GameProp Prop;
    } shots[] = {{"tips_en_gold", LanguageConfigData::English, GameDefine::GameProp::GoldProp},
                 {"tips_zh_gems", 6, GameDefine::GameProp::GemstoneProp},
                 {"tips_ru_gold", 30, GameDefine::GameProp::GoldProp}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.Name);
        // The language has to change before the record is made, because the record stores finished
        // text: GetLanguage() looks up a key such as "Tips_Not_10000" on the spot.
        UseLanguage(shot.Language);
        auto prop = static_cast<std::int32_t>(shot.Prop);
        auto record = std::make_shared<UITipsAttr>(
            UICreateTipsData{prop, GlobalData::GetLanguage("Tips_Not_" + std::to_string(prop)), {}, {}});
        GameObject* panel = Manager().ShowPanelStack(record);
        ASSERT_NE(panel, nullptr);
        // 40 frames (0.67 s) let the dialog finish growing, so the card and button are at full
        // size when sampled.
        Step(40);
        Shoot(shot.Name);
        EXPECT_TRUE(Near(PixelUnder(*panel->FindChild("Body/Card")), Color32(0xFF, 0xFD, 0xF8, 0xFF)))
            << "the card, above the darkened game";
        GameObject* okFace = panel->FindChild("Body/Buttons/OkBtn/Face");
        Color32 ok = PixelUnder(*okFace, {-130, 0});
        EXPECT_GT(ok.g, ok.r + 60) << "a green OK button";
        // Takes the dialog off the stack so that the next language's shot does not show two.
        Manager().ClosePanelStack();
    }

    UseLanguage(30);
    GameObject* notice = Manager().ShowPanel(std::make_shared<UIShortTipsAttr>());
    Step();
    // The notice stays hidden until this event. The shot 20 frames later falls well inside its
    // three seconds.
    EventManager::Send(GameDefine::ShowShortTipsEvent);
    Step(20);
    Shoot("short_notice_ru");
    // 64 units below the centre of the body, about 43 pixels in this window.
    Color32 body = PixelUnder(*notice->FindChild("Body"), {0, -64});
    EXPECT_LT(body.r, 120) << "a dark notice over the game";

    UseLanguage(LanguageConfigData::English);
    GameObject* cover = Manager().ShowPanel(std::make_shared<UILoadingAttr>());
    Play(2.5);
    Shoot("loading_en");
    EXPECT_TRUE(Near(PixelUnder(*cover->FindChild("Sun")), Color32(0xFF, 0xE2, 0x7A, 0xFF)));
    UseLanguage(6);
    // About 3.5 s in all, well short of the nine after which the cover closes itself, so it is
    // still up and must now show the new language.
    Play(1.0);
    Shoot("loading_zh");
}

} // namespace
