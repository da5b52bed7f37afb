/*
 * Checks four UI widgets: images that take taps by pixel alpha, colour gradients on text, a panel
 * that fits the safe area, and labels that follow the language. Tap tests send points through the
 * real UI raycast and look at which object was hit. Most gradient tests need no canvas: they pass
 * a hand-made glyph quad to the effect and inspect the vertices it leaves. The language tests
 * change the loaded language and then send the update event, in that order.
 */
#include "UiFixture.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/GameDefine.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "ui/LanguageText.h"
#include "ui/UIAdaptScreenSafeArea.h"
#include "ui/UIImage.h"
#include "ui/UITextGradient.h"

#include <memory>

using corvel::ui::Gradient;
using corvel::ui::UIImage;
using corvel::ui::UITextGradient;
using engine::GameObject;
using engine::ui::Color32;
using engine::ui::UIVertex;

namespace {

// A sprite over a whole RGBA texture whose alpha is given per pixel (rows from the top).
std::shared_ptr<const engine::Sprite> SpriteWithAlpha(glm::ivec2 size,
                                                      const std::function<int(int x, int y)>& alpha,
                                                      glm::vec4 border = glm::vec4(0.0f)) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Each pixel adds four bytes, and white keeps alpha the only thing that varies. A {2,
            // 1} sprite has 8 bytes.
            pixels.insert(pixels.end(), {255, 255, 255, static_cast<std::uint8_t>(alpha(x, y))});
        }
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->SourceTexture =
        std::make_shared<engine::Texture>(size, engine::Texture::Format::Rgba8, std::move(pixels), "test");
    sprite->Size = size;
    sprite->Border = border;
    return sprite;
}

// Background fills the screen behind the 200 x 200 shape, so a tap the shape refuses lands on
// Background rather than on nothing. That tells "let through" apart from "missed". The shape spans
// offsets -100 to 100 on both axes, with y growing upwards.
class PixelHitTest : public uitest::UiTest {
public:
    PixelHitTest() {
        Background = AddBox("Background", CanvasObject, {1080, 1920});
        GameObject* object = engine::ui::CreateUiObject("Shape", CanvasObject);
        engine::ui::RectOf(*object).SetSizeDelta({200, 200});
        Image = object->AddComponent<UIImage>();
        Image->SetPixelRaycast(true);
    }
    // What a tap at an offset from the screen centre lands on.
    GameObject* HitAt(glm::vec2 offset) const {
        auto hit = engine::ui::EventSystem::Raycast(glm::vec2(540, 960) + offset);
        return hit ? hit->Object : nullptr;
    }
    GameObject* Background = nullptr;
    UIImage* Image = nullptr;
};

TEST_F(PixelHitTest, ATransparentCornerLetsTapsThrough) {
    // 100x100 pixels whose top-left quarter is fully transparent.
    Image->SetSprite(SpriteWithAlpha({100, 100}, [](int x, int y) { return x < 50 && y < 50 ? 0 : 255; }));
    // The point is 40 units from the left and top edges. At 2 units per pixel that is pixel (20,
    // 20), inside the transparent quarter; (60, 60) falls on pixel (80, 20), which is opaque.
    EXPECT_EQ(HitAt({-60, 60}), Background) << "top-left corner";
    EXPECT_EQ(HitAt({60, 60}), Image->Owner());
    EXPECT_EQ(HitAt({-60, -60}), Image->Owner());
    EXPECT_EQ(HitAt({60, -60}), Image->Owner());
    Image->SetPixelRaycast(false);
    EXPECT_EQ(HitAt({-60, 60}), Image->Owner()) << "without the pixel test the whole rectangle takes taps";
}

TEST_F(PixelHitTest, AlphaMustExceedTheThreshold) {
    // Two pixels stretched over 200 units make each 100 wide, so -50 and 50 hit their middles.
    // 128/255 is 0.502, just over the default limit but under the 0.6 set below.
    Image->SetSprite(SpriteWithAlpha({2, 1}, [](int x, int) { return x == 0 ? 127 : 128; }));
    EXPECT_EQ(HitAt({-50, 0}), Background) << "127/255 is below one half";
    EXPECT_EQ(HitAt({50, 0}), Image->Owner());
    Image->SetAlpahThreshold(0.6f);
    EXPECT_EQ(HitAt({50, 0}), Background);
}

TEST_F(PixelHitTest, ASlicedImageKeepsItsBordersAtTheirPixelSize) {
    // 30 pixels wide with 10-pixel borders; only the left border is transparent.
    Image->SetSprite(
        SpriteWithAlpha({30, 30}, [](int x, int) { return x < 10 ? 0 : 255; }, {10, 10, 10, 10}));
    Image->SetType(engine::ui::Image::Type::Sliced);
    engine::ui::RectOf(*Image->Owner()).SetSizeDelta({300, 100});
    EXPECT_EQ(HitAt({-145, 0}), Background) << "5 units in: the transparent border";
    // The border stays 10 units wide, and 20 units in maps to about pixel 10.4, which is opaque.
    // Plain stretching of 30 pixels over 300 units would read pixel 2, transparent, and the tap
    // would fall through.
    EXPECT_EQ(HitAt({-130, 0}), Image->Owner()) << "20 units in: the stretched middle, not the border";
    EXPECT_EQ(HitAt({145, 0}), Image->Owner());
}

TEST_F(PixelHitTest, WithoutATextureToReadNothingIsHitAndTheLogSaysWhy) {
    // No sprite has been set on the shape. The capture has to exist before the tap, which is what
    // writes the message.
    testsupport::LogCapture log;
    EXPECT_EQ(HitAt({0, 0}), Background);
    EXPECT_TRUE(log.Contains("Mask texture not readable"));
}

// One glyph quad 10 wide and 10 high, white: top-left, top-right, bottom-right, bottom-right,
// bottom-left, top-left.
std::vector<UIVertex> GlyphQuad(Color32 color = Color32(255)) {
    // Texture coordinates are the position divided by 10, so at any cut they must equal the
    // fraction of the glyph at that point.
    auto at = [color](float x, float y) { return UIVertex{{x, y, 0.0f}, color, {x / 10.0f, y / 10.0f}, {}}; };
    return {at(0, 10), at(10, 10), at(10, 0), at(10, 0), at(0, 0), at(0, 10)};
}

constexpr engine::ui::Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

TEST(TextGradient, EachInnerKeyCutsTheGlyphIntoOneMoreBand) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Label");
    auto* effect = object->AddComponent<UITextGradient>();
    // Three keys have one inner key, hence one cut and two bands of six vertices. Band n starts at
    // index 6n; in it, vertices 0 and 1 lie on the edge nearer the first key and 2 and 4 on the
    // far edge.
    effect->SetGradientColor(Gradient({{Red, 0.0f}, {Green, 0.5f}, {Blue, 1.0f}}, {}));
    std::vector<UIVertex> mesh = GlyphQuad();
    effect->ModifyMesh(mesh);
    // An ASSERT, because the checks below index up to mesh[10] and a shorter mesh would be read
    // past its end.
    ASSERT_EQ(mesh.size(), 12u) << "two bands: four triangles";
    // Top band: top edge red, the cut at half height green.
    EXPECT_EQ(mesh[0].Position, glm::vec3(0, 10, 0));
    EXPECT_EQ(mesh[0].Color, Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh[1].Color, Color32(255, 0, 0, 255));
    EXPECT_EQ(mesh[2].Position, glm::vec3(10, 5, 0));
    EXPECT_EQ(mesh[2].Color, Color32(0, 255, 0, 255));
    EXPECT_EQ(mesh[2].Uv0, glm::vec2(1.0f, 0.5f)) << "texture coordinates follow the cut";
    EXPECT_EQ(mesh[4].Position, glm::vec3(0, 5, 0));
    // Bottom band: from the cut down to the blue bottom edge.
    EXPECT_EQ(mesh[6].Position, glm::vec3(0, 5, 0));
    EXPECT_EQ(mesh[8].Position, glm::vec3(10, 0, 0));
    EXPECT_EQ(mesh[8].Color, Color32(0, 0, 255, 255));
    EXPECT_EQ(mesh[10].Position, glm::vec3(0, 0, 0));
    EXPECT_EQ(mesh[10].Color, Color32(0, 0, 255, 255));
}

TEST(TextGradient, CutsSitAtTheirKeysAlongTheChosenAxis) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Label");
    auto* effect = object->AddComponent<UITextGradient>();
    effect->SetRankAxis(UITextGradient::RankAxis::Horizontal);
    // The inner keys cut at 0.25 x 10 = 2.5 and 0.75 x 10 = 7.5. Both are green: a key cuts the
    // glyph even where the colour does not change across the band.
    effect->SetGradientColor(Gradient({{Red, 0.0f}, {Green, 0.25f}, {Green, 0.75f}, {Blue, 1.0f}}, {}));
    std::vector<UIVertex> mesh = GlyphQuad();
    effect->ModifyMesh(mesh);
    // Three bands of six. Indices 2, 8 and 14 are the same corner, the lower end of the right
    // edge, in each band.
    ASSERT_EQ(mesh.size(), 18u);
    // Left to right: cuts at x = 2.5 and x = 7.5, the right edge blue.
    EXPECT_EQ(mesh[2].Position, glm::vec3(2.5f, 0, 0));
    EXPECT_EQ(mesh[4].Position, glm::vec3(2.5f, 10, 0));
    EXPECT_EQ(mesh[8].Position, glm::vec3(7.5f, 0, 0));
    EXPECT_EQ(mesh[14].Position, glm::vec3(10, 0, 0));
    EXPECT_EQ(mesh[14].Color, Color32(0, 0, 255, 255));
}

TEST(TextGradient, MultiplyingKeepsTheGlyphsOwnColour) {
    engine::Engine engine;
    GameObject* object = GameObject::Create("Label");
    auto* effect = object->AddComponent<UITextGradient>();
    effect->SetMultiplyColor(true);
    effect->SetGradientColor(Gradient({{engine::ui::White, 0.0f}, {Red, 1.0f}}, {}));
    std::vector<UIVertex> mesh = GlyphQuad(Color32(128, 128, 128, 255));
    effect->ModifyMesh(mesh);
    ASSERT_EQ(mesh.size(), 6u);
    // Even a white gradient darkens slightly: 128 x 255 / 256 is 127.5, kept as 127, and full
    // alpha comes out as 254. At the red end green and blue are multiplied by 0.
    EXPECT_EQ(mesh[0].Color, Color32(127, 127, 127, 254)) << "128 x 255 / 256, rounded down";
    EXPECT_EQ(mesh[2].Color, Color32(127, 0, 0, 254));
}

class WidgetTest : public uitest::UiTest {};

TEST_F(WidgetTest, AGradientOnATextSplitsEveryGlyph) {
    // The vertex counts below need real glyphs, which a machine without fonts cannot supply.
    if (!engine::ui::FontLibrary::Instance().HasFonts()) {
        GTEST_SKIP() << "no fonts here";
    }
    GameObject* label = engine::ui::CreateUiObject("Label", CanvasObject);
    engine::ui::RectOf(*label).SetSizeDelta({400, 100});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->SetText("AB");
    engine::ui::UIMesh plain;
    // Built before the effect is added, to give the bare count: two glyphs of 6 vertices. With one
    // inner key each glyph doubles, to 24 in all.
    text->BuildMesh(plain, 1.0f);
    auto* effect = label->AddComponent<UITextGradient>();
    effect->SetGradientColor(Gradient({{Red, 0.0f}, {Green, 0.5f}, {Blue, 1.0f}}, {}));
    engine::ui::UIMesh banded;
    text->BuildMesh(banded, 1.0f);
    EXPECT_EQ(plain.Vertices.size(), 12u);
    EXPECT_EQ(banded.Vertices.size(), 24u);
    effect->SetEnabled(false);
    // The mesh still holds 24 vertices from the last build. Getting 12 shows that BuildMesh()
    // replaces them instead of appending.
    text->BuildMesh(banded, 1.0f);
    EXPECT_EQ(banded.Vertices.size(), 12u) << "only while active";
}

TEST_F(WidgetTest, ThePanelFitsTheSafeAreaBelowANotch) {
    engine::ui::Screen::SetSize({1080, 2400});
    // The area starts at the bottom-left corner and is 80 pixels shorter than the screen, so the
    // lost strip is at the top.
    engine::ui::Screen::SetSafeArea({{0, 0}, {1080, 2320}});
    GameObject* panel = engine::ui::CreateUiObject("Panel", CanvasObject);
    // A size the component has to override: if this delta survived, the panel would be 300 units
    // larger than its anchors allow on each axis.
    engine::ui::RectOf(*panel).SetSizeDelta({300, 300});
    panel->AddComponent<UIAdaptScreenSafeArea>();
    Step();
    auto& rect = engine::ui::RectOf(*panel);
    EXPECT_EQ(rect.AnchorMin(), glm::vec2(0, 0));
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 2320.0f / 2400.0f);
    // Compared with the canvas's own size, since on this taller screen a UI unit need not be one
    // pixel.
    glm::vec2 parent = engine::ui::RectOf(*CanvasObject).Size();
    EXPECT_FLOAT_EQ(rect.Size().y, parent.y * 2320.0f / 2400.0f);
    EXPECT_FLOAT_EQ(rect.Size().x, parent.x);
}

class LanguageTextTest : public uitest::UiTest {
public:
    LanguageTextTest() { StartUp(); }
    // The new texts must be loaded before the event, because labels fetch theirs as they handle
    // it.
    static void SwitchLanguage(std::int32_t language) {
        GlobalData::Instance().LanguageConfig.Reload(language);
        EventManager::Send(GameDefine::UpdateLanguageEvent);
    }
    // The object's name doubles as the text key. The type is set before the first frame, when the
    // tests start reading the label.
    engine::ui::Text* Label(const char* key, LanguageType type = LanguageType::Default) {
        GameObject* object = engine::ui::CreateUiObject(key, CanvasObject);
        auto* text = object->AddComponent<engine::ui::Text>();
        object->AddComponent<LanguageText>()->SetType(type);
        return text;
    }
};

TEST_F(LanguageTextTest, ShowsTheTextNamedByItsObjectAndFollowsTheLanguage) {
    GlobalData::Instance().LanguageConfig.Reload(LanguageConfigData::English);
    engine::ui::Text* ok = Label("UI_OK");
    engine::ui::Text* loading = Label("UI_Loading", LanguageType::Upper);
    Step();
    EXPECT_EQ(ok->GetText(), "OK");
    EXPECT_EQ(loading->GetText(), "LOADING...");
    SwitchLanguage(6);
    EXPECT_EQ(ok->GetText(), "确定");
    SwitchLanguage(30);
    // These two letters are Cyrillic and so differ from the Latin "OK", which lets the checks
    // below tell an outdated label from a refreshed one.
    EXPECT_EQ(ok->GetText(), "ОК");

    ok->Owner()->SetActive(false);
    SwitchLanguage(LanguageConfigData::English);
    EXPECT_EQ(ok->GetText(), "ОК") << "a hidden label does not listen";
    ok->Owner()->SetActive(true);
    // No frame is played after SetActive(true), so the label must refresh as it becomes active.
    EXPECT_EQ(ok->GetText(), "OK") << "shown again, it catches up with the language";
    EXPECT_EQ(loading->GetText(), "LOADING...");
}

} // namespace
