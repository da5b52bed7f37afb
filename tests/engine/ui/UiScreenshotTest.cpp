/*
 * Builds UI trees, draws them into a real OpenGL window and compares single pixels with the
 * colours the shapes were given. Each test clears the back buffer, steps the engine so that the UI
 * runtime draws, then reads pixels and saves a picture to the temporary directory. The window has
 * to be open before the runtime is made, and the runtime is released before the window goes.
 */
#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/render/Gl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRuntime.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;

namespace {

// Draws a small panel in a real (offscreen) window and checks pixels of what was drawn; the
// picture is saved for a person to look at.
class UiScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_Window.Open("Skyhub UI", 540, 960)) {
            GTEST_SKIP() << "no OpenGL context can be made here";
        }
        m_Window.PumpEvents();
        m_Runtime = std::make_unique<UiRuntime>(m_Engine);
    }
    // Releases the runtime while the window member is still alive. After a skipped SetUp the
    // pointer is empty and this does nothing.
    void TearDown() override { m_Runtime.reset(); }

    // Makes a coloured image under parent; size and position are in UI units, and a radius of 0
    // leaves the corners square.
    GameObject* Box(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 position, Color color,
                    float radius = 0.0f) {
        GameObject* object = CreateUiObject(name, parent);
        auto& rect = *object->GetComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        auto* image = object->AddComponent<Image>();
        image->SetColor(color);
        image->SetCornerRadius(radius);
        return object;
    }
    // Makes a text in a box of its own, so the alignment places the words within boxSize and not
    // within the parent.
    Text* Label(GameObject* parent, const char* content, int size, glm::vec2 boxSize, glm::vec2 position,
                Color color, Text::Alignment alignment = Text::Alignment::MiddleCenter) {
        GameObject* object = CreateUiObject("Label", parent);
        auto& rect = *object->GetComponent<RectTransform>();
        rect.SetSizeDelta(boxSize);
        rect.SetAnchoredPosition(position);
        auto* text = object->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(size);
        text->SetColor(color);
        text->SetAlignment(alignment);
        return text;
    }
    // Reads one pixel of the back buffer, with the origin at the lower left as OpenGL counts. It
    // has to follow the drawing and come before a buffer swap, after which the back buffer's
    // content is undefined.
    Color32 PixelAt(glm::vec2 point) const {
        Color32 pixel{0};
        glReadBuffer(GL_BACK);
        glReadPixels(static_cast<int>(point.x), static_cast<int>(point.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixel);
        return pixel;
    }

    Engine m_Engine;
    Window m_Window;
    std::unique_ptr<UiRuntime> m_Runtime;
};

TEST_F(UiScreenshot, DrawsAPanelWithAProgressBarAButtonAndThreeScripts) {
    GameObject* canvas = CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* backdrop = Box("Backdrop", canvas, {0, 0}, {0, 0}, {0.13f, 0.29f, 0.47f, 1.0f});
    backdrop->GetComponent<RectTransform>()->Stretch();

    GameObject* card = Box("Card", canvas, {900, 1240}, {0, 0}, {0.98f, 0.97f, 0.94f, 1.0f}, 48.0f);
    // The card is 1240 high, so its top lies at 620; the header, 170 high and centred at 535,
    // spans 450 to 620 and meets it. The strip below covers 450 to 510, enough to hide the
    // header's lower corners of radius 48.
    GameObject* header = Box("Header", card, {900, 170}, {0, 535}, {0.18f, 0.55f, 0.85f, 1.0f}, 48.0f);
    // Squares off the header's lower corners where it meets the card.
    Box("HeaderBase", card, {900, 60}, {0, 480}, {0.18f, 0.55f, 0.85f, 1.0f})->SetSiblingIndex(0);
    auto* title = Label(header, "Skyhub Airport", 64, {820, 150}, {0, 0}, White);
    title->SetStyle(FontStyle::Bold);

    Label(card, "Terminal upgrade", 44, {780, 70}, {0, 370}, {0.2f, 0.22f, 0.26f, 1.0f},
          Text::Alignment::MiddleLeft);
    GameObject* track = Box("Track", card, {780, 56}, {0, 290}, {0.85f, 0.86f, 0.88f, 1.0f}, 28.0f);
    GameObject* fill = Box("Fill", track, {780, 56}, {0, 0}, {0.27f, 0.75f, 0.38f, 1.0f}, 28.0f);
    auto* fillImage = fill->GetComponent<Image>();
    fillImage->SetType(Image::Type::Filled);
    fillImage->SetFillMethod(Image::FillMethod::Horizontal);
    // 65% of 780 is 507, so the fill runs from -390 to 117 in the track's units. The two pixels
    // sampled later, at -300 and +360, fall on either side of that end.
    fillImage->SetFillAmount(0.65f);
    Label(track, "65%", 36, {780, 56}, {0, 0}, {0.1f, 0.12f, 0.15f, 1.0f});

    Label(card, "Passengers are boarding at gate 3.", 40, {780, 70}, {0, 170}, {0.2f, 0.22f, 0.26f, 1.0f},
          Text::Alignment::MiddleLeft);
    Label(card, "乘客正在三号登机口登机。", 40, {780, 70}, {0, 90}, {0.2f, 0.22f, 0.26f, 1.0f},
          Text::Alignment::MiddleLeft);
    Label(card, "Пассажиры идут на посадку.", 40, {780, 70}, {0, 10}, {0.2f, 0.22f, 0.26f, 1.0f},
          Text::Alignment::MiddleLeft);
    Label(card, "Income <#2E8B57>+6,508</color> per hour, <color=orange>2 gems</color>", 40, {780, 70},
          {0, -70}, {0.2f, 0.22f, 0.26f, 1.0f}, Text::Alignment::MiddleLeft);

    GameObject* timer = Box("Timer", card, {150, 150}, {-280, -250}, {0.96f, 0.62f, 0.16f, 1.0f});
    auto* timerImage = timer->GetComponent<Image>();
    timerImage->SetType(Image::Type::Filled);
    timerImage->SetFillMethod(Image::FillMethod::Radial360);
    timerImage->SetFillOrigin(2);
    timerImage->SetFillAmount(0.7f);
    // Half of the 150-unit side, which rounds the square into a circle.
    timerImage->SetCornerRadius(75.0f);
    Label(card, "Boarding in 2:15", 40, {460, 150}, {100, -250}, {0.2f, 0.22f, 0.26f, 1.0f},
          Text::Alignment::MiddleLeft);

    GameObject* button = Box("Upgrade", card, {520, 140}, {0, -470}, {0.96f, 0.55f, 0.13f, 1.0f}, 70.0f);
    button->AddComponent<Button>();
    auto* caption = Label(button, "Upgrade", 52, {500, 120}, {0, 0}, White);
    caption->SetStyle(FontStyle::Bold);
    GameObject* disabled = Box("Disabled", card, {200, 80}, {0, -340}, {0.96f, 0.55f, 0.13f, 1.0f}, 40.0f);
    disabled->GetComponent<Image>()->SetGray(true);
    Label(disabled, "Locked", 36, {200, 80}, {0, 0}, White);

    // Clearing comes before the step because the step draws the UI; the other way round would wipe
    // the picture.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    m_Engine.Step(1.0 / 60.0);
    EXPECT_LE(m_Runtime->Renderer().LastDrawCalls(), 4u) << "images and text batch into few draws";

    auto file = std::filesystem::temp_directory_path() / "skyhub_ui_screenshot.png";
    ASSERT_TRUE(m_Window.SaveScreenshot(file));
    std::cout << "screenshot: " << file << '\n';

    // Screen pixels are half UI units at 540x960; the screen centre is (270, 480).
    auto near = [](Color32 a, Color32 b) {
        // Channels may differ by up to 11. They are widened to int first, since subtracting
        // unsigned bytes would wrap: 10 - 20 would give 246.
        return glm::all(glm::lessThan(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(12)));
    };
    EXPECT_TRUE(near(PixelAt({270 - 150, 480 + 145}), ToColor32({0.27f, 0.75f, 0.38f, 1.0f})))
        << "filled part";
    EXPECT_TRUE(near(PixelAt({270 + 180, 480 + 145}), ToColor32({0.85f, 0.86f, 0.88f, 1.0f})))
        << "empty part";
    // In UI units this is (-220, -470): at the button's mid height, 40 in from its left edge and
    // away from the centred caption.
    EXPECT_TRUE(near(PixelAt({270 - 110, 480 - 235}), ToColor32({0.96f, 0.55f, 0.13f, 1.0f}))) << "button";
    // Rounded corners: just inside the card's corner square the backdrop shows.
    EXPECT_TRUE(near(PixelAt({270 - 224, 480 + 308}), ToColor32({0.13f, 0.29f, 0.47f, 1.0f}))) << "corner";
    // In UI units the point is 448 across and 616 down, within the card's half extents of 450 and
    // 620. The corner's arc is centred at (402, 572), about 64 away, so the point lies beyond the
    // radius of 48 and outside the rounded shape.
    EXPECT_TRUE(near(PixelAt({270 - 224, 480 - 308}), ToColor32({0.13f, 0.29f, 0.47f, 1.0f}))) << "corner";
    Color32 gray = PixelAt({270 - 40, 480 - 170});
    // The button's orange has red and blue about 212 apart (0.96 against 0.13 of 255), so a
    // difference within 2 shows that the colour was drained.
    EXPECT_NEAR(gray.r, gray.b, 2) << "grey mode";
}

// GL objects belong to the context that made them: the glyph atlas (which plain shapes draw
// with) and the UI's shaders are made again for a second window of the same run.
TEST_F(UiScreenshot, DrawsAlikeInASecondWindow) {
    GameObject* canvas = CreateUiObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    // The card covers the window's centre, where the pixel is read; the label's box starts at 350,
    // above the card's top edge at 200, so no glyph touches that pixel.
    Box("Card", canvas, {400, 400}, {0, 0}, {0.9f, 0.3f, 0.2f, 1.0f}, 40.0f);
    Label(canvas, "Skyhub", 120, {800, 300}, {0, 500}, White);
    auto drawnCentre = [this] {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        m_Engine.Step(1.0 / 60.0);
        return PixelAt({270, 480});
    };
    const Color32 card = ToColor32({0.9f, 0.3f, 0.2f, 1.0f});
    EXPECT_EQ(drawnCentre(), card);

    // The runtime and the UI tree live on while the window is replaced, so the second drawing goes
    // through the same objects in a new context.
    m_Window.Close();
    ASSERT_TRUE(m_Window.Open("Skyhub UI again", 540, 960));
    m_Window.PumpEvents();
    // The same colour again shows that the shapes still draw, with nothing left depending on the
    // closed window's context.
    EXPECT_EQ(drawnCentre(), card);
    auto file = std::filesystem::temp_directory_path() / "skyhub_ui_second_window.png";
    ASSERT_TRUE(m_Window.SaveScreenshot(file));
    std::cout << "screenshot: " << file << '\n';
}

} // namespace
