/*
 * Checks how tagged strings become coloured characters and how a label counts, sizes, wraps,
 * aligns and meshes them. The parsing tests compare strings and need no engine. The others start
 * from a fixture that builds a canvas with one label, change the label's settings, then read back
 * a mesh, a measured extent or a resolved size. Glyph tests go straight to the shared FontLibrary,
 * and the one about atlas growth resets it first so that it starts from a fresh atlas.
 */
#include "engine/ui/Text.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Screen.h"

#include <cmath>
#include <glm/common.hpp>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

using namespace engine;
using namespace engine::ui;

namespace {

// "a[FF0000:b]c": runs of tag colour in brackets, the text's own colour bare.
std::string Describe(const std::vector<StyledChar>& chars) {
    std::ostringstream out;
    // Colour of the run being written, empty while the text's own colour is in force.
    std::optional<Color> open;
    auto hex = [](const Color& color) {
        // A separate stream keeps the hex, fill and upper-case settings out of the result.
        std::ostringstream text;
        Color32 c = ToColor32(color);
        // The width lasts for one value, so it is set again for each channel; the casts print byte
        // channels as numbers, not characters. Alpha is left out, which is why "<#0000FF80>" is
        // expected as plain 0000FF.
        text << std::uppercase << std::hex << std::setfill('0') << std::setw(2) << int(c.r) << std::setw(2)
             << int(c.g) << std::setw(2) << int(c.b);
        return text.str();
    };
    for (const StyledChar& c : chars) {
        // Brackets are written only where the colour changes, so neighbours of equal colour share
        // one run. Going from red straight to blue closes one bracket and opens the next:
        // "[FF0000:a][0000FF:b]".
        if (c.TagColor != open) {
            if (open) {
                out << ']';
            }
            if (c.TagColor) {
                out << '[' << hex(*c.TagColor) << ':';
            }
            open = c.TagColor;
        }
        std::string utf8;
        AppendUtf8(utf8, c.Code);
        out << utf8;
    }
    // A coloured run that reaches the end of the text has no following character to close it.
    if (open) {
        out << ']';
    }
    return out.str();
}

// Expected is written in the notation of Describe; tags that are not applied appear in it as
// ordinary characters.
struct RichCase {
    const char* Name;
    const char* Input;
    const char* Expected;
};

class RichTextParsing : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParsing, AppliesWellFormedTagsAndShowsTheRest) {
    EXPECT_EQ(Describe(ParseRichText(GetParam().Input)), GetParam().Expected);
}

// A closing tag pairs with the nearest open one: in OneOfTwoClosed the lime tag is applied and the
// red one before it stays as text. In BrokenUtf8 the two bad bytes each become U+FFFD, whose UTF-8
// form is EF BF BD.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParsing,
    ::testing::Values(
        RichCase{"Plain", "plain text", "plain text"},
        RichCase{"ShortHex", "<#FF0000>red</color> x", "[FF0000:red] x"},
        RichCase{"ColorHex", "<color=#00ff00>g</color>", "[00FF00:g]"},
        RichCase{"ColorName", "a<color=red>r</color>b", "a[FF0000:r]b"},
        RichCase{"QuotedValue", "<color=\"#FFFF00\">y</color>", "[FFFF00:y]"},
        RichCase{"HexWithAlpha", "<#0000FF80>b</color>", "[0000FF:b]"},
        RichCase{"Nested", "<color=red>a<#0000FF>b</color>c</color>d", "[FF0000:a][0000FF:b][FF0000:c]d"},
        RichCase{"Sequential", "<#111111>a</color><#222222>b</color>", "[111111:a][222222:b]"},
        RichCase{"UnknownName", "<color=reddish>x</color>", "<color=reddish>x</color>"},
        RichCase{"BadHex", "<#GG0000>x</color>", "<#GG0000>x</color>"},
        RichCase{"ShortHexDigits", "<#F00>x</color>", "<#F00>x</color>"},
        RichCase{"Unclosed", "<#FF0000>abc", "<#FF0000>abc"},
        RichCase{"StrayClose", "a</color>b", "a</color>b"},
        RichCase{"OneOfTwoClosed", "<color=red>a<color=lime>b</color>", "<color=red>a[00FF00:b]"},
        RichCase{"NoClosingBracket", "<color=red x", "<color=red x"},
        RichCase{"Comparison", "a < b > c", "a < b > c"}, RichCase{"OtherTag", "<b>bold</b>", "<b>bold</b>"},
        RichCase{"Chinese", "<color=red>中文</color>字", "[FF0000:中文]字"},
        RichCase{"BrokenUtf8", "a\xff\xc3", "a\xEF\xBF\xBD\xEF\xBF\xBD"}),
    [](const ::testing::TestParamInfo<RichCase>& param) { return std::string(param.param.Name); });

TEST(RichTextParsing, LeavesTagsAloneWhenRichTextIsOff) {
    EXPECT_EQ(Describe(ParseRichText("<color=red>x</color>", false)), "<color=red>x</color>");
}

// Gives each test an engine, a 1080x1920 screen and a canvas holding one 600x200 label. Without
// fonts SetUp skips before the label exists; the test body then does not run, so m_Text is not
// used while null.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FontLibrary::Instance().HasFonts()) {
            GTEST_SKIP() << "the UI fonts are not installed";
        }
        Screen::SetSize({1080, 1920});
        GameObject* canvas = CreateUiObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        GameObject* label = CreateUiObject("Label", canvas);
        m_Text = label->AddComponent<Text>();
        m_Text->Rect().SetSizeDelta({600, 200});
    }

    // Builds the mesh at the canvas's scale and counts six vertices, two triangles, to a quad.
    // Characters without ink add nothing, so this can be lower than CharacterCount.
    int QuadCount() const {
        UIMesh mesh;
        m_Text->BuildMesh(mesh, Canvas::Of(*m_Text->Owner())->ScaleFactor());
        return static_cast<int>(mesh.Vertices.size() / 6);
    }

    Engine m_Engine;
    Text* m_Text = nullptr;
};

// Visible is the limit handed to the label, Quads the number of glyphs then drawn.
struct VisibleCase {
    int Visible;
    int Quads;
};

class VisibleCharacters : public TextTest, public ::testing::WithParamInterface<VisibleCase> {};

// "Hi 你好" after its tags: H, i, space, 你, 好; the space takes a place but draws nothing.
TEST_P(VisibleCharacters, ShowOnlyTheFirstCharacters) {
    m_Text->SetText("<color=red>Hi</color> 你好");
    m_Text->SetVisibleCharacters(GetParam().Visible);
    EXPECT_EQ(m_Text->CharacterCount(), 5);
    EXPECT_EQ(QuadCount(), GetParam().Quads);
}

// Limits 2 and 3 both give two quads because the third character is the space; limit 4 adds 你 for
// three. A limit past the end, 99, and the negative -1 both show the whole text.
INSTANTIATE_TEST_SUITE_P(Typing, VisibleCharacters,
                         ::testing::Values(VisibleCase{0, 0}, VisibleCase{1, 1}, VisibleCase{2, 2},
                                           VisibleCase{3, 2}, VisibleCase{4, 3}, VisibleCase{5, 4},
                                           VisibleCase{99, 4}, VisibleCase{-1, 4}));

// "a b" gives 3, the line break 1, "c" 1 and the unrecognised "<broken>" its 8 literal characters:
// 13 in total.
TEST_F(TextTest, CountsLineBreaksAndSpacesButNotTags) {
    m_Text->SetText("<#00FF00>a b</color>\nc<broken>");
    EXPECT_EQ(m_Text->CharacterCount(), 13);
}

// Content is fitted into RectSize; with Wrap off the width limits the size as well as the height.
struct FitCase {
    const char* Name;
    const char* Content;
    glm::vec2 RectSize;
    bool Wrap;
};

class BestFit : public TextTest, public ::testing::WithParamInterface<FitCase> {};

// The chosen size fits the rectangle and one point more would not (unless the maximum is hit).
TEST_P(BestFit, PicksTheLargestSizeThatFits) {
    const FitCase& c = GetParam();
    m_Text->SetText(c.Content);
    m_Text->SetWrap(c.Wrap);
    m_Text->Rect().SetSizeDelta(c.RectSize);
    m_Text->SetBestFit(true);
    m_Text->SetBestFitSizes(10, 120);
    int chosen = m_Text->ResolvedFontSize();
    // Strictly between the limits, so the size was decided by the rectangle and not by the allowed
    // range. Otherwise trying one point more below would prove nothing.
    ASSERT_GT(chosen, 10);
    ASSERT_LT(chosen, 120);

    // Best fit goes off so that the sizes set by hand below are the ones measured.
    m_Text->SetBestFit(false);
    auto fits = [&](int size) {
        m_Text->SetFontSize(size);
        glm::vec2 extent = m_Text->TextSize();
        // Width is checked for unwrapped text alone, since wrapping already breaks lines to the
        // rectangle; the half unit allows for rounding.
        return extent.y <= c.RectSize.y + 0.5f && (c.Wrap || extent.x <= c.RectSize.x + 0.5f);
    };
    EXPECT_TRUE(fits(chosen));
    EXPECT_FALSE(fits(chosen + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BestFit,
    ::testing::Values(FitCase{"OneLineLimitedByHeight", "Hi", {600, 60}, false},
                      FitCase{"OneLineLimitedByWidth", "A rather long button caption", {300, 200}, false},
                      FitCase{"WrappedParagraph",
                              "The quick brown fox jumps over the lazy dog again and again",
                              {400, 300},
                              true},
                      FitCase{"WrappedChinese", "机场的乘客正在排队等候登机，请耐心等待", {300, 200}, true}),
    [](const ::testing::TestParamInfo<FitCase>& param) { return std::string(param.param.Name); });

// At 20x5 even the smallest allowed size is too big. The answer is still the minimum, 14, so the
// text overflows and does not shrink further.
TEST_F(TextTest, BestFitFallsBackToTheMinimumWhenNothingFits) {
    m_Text->SetText("Far too much text for a tiny box");
    m_Text->SetWrap(false);
    m_Text->Rect().SetSizeDelta({20, 5});
    m_Text->SetBestFit(true);
    m_Text->SetBestFitSizes(14, 60);
    EXPECT_EQ(m_Text->ResolvedFontSize(), 14);
}

struct WrapCase {
    const char* Name;
    const char* Content;
};

// Each case is long enough at size 40 to need three or more lines in a width of 260.
class Wrapping : public TextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrapping, KeepsEveryLineInsideTheRectangle) {
    m_Text->SetText(GetParam().Content);
    m_Text->SetFontSize(40);
    m_Text->Rect().SetSizeDelta({260, 100});
    m_Text->SetWrap(false);
    // The unwrapped height serves as the measure of one line, so the test does not depend on the
    // font's exact metrics.
    float oneLine = m_Text->TextSize().y;
    m_Text->SetWrap(true);
    glm::vec2 wrapped = m_Text->TextSize();
    EXPECT_LE(wrapped.x, 260.0f);
    // Two lines would come to about twice the single height and three to about three times, so 2.5
    // separates them.
    EXPECT_GT(wrapped.y, oneLine * 2.5f) << "expected at least three lines";
}

// The Chinese and Japanese texts contain no spaces, so they can wrap only if lines may break
// between characters.
INSTANTIATE_TEST_SUITE_P(Scripts, Wrapping,
                         ::testing::Values(WrapCase{"English", "Passengers are waiting at the gate"},
                                           WrapCase{"Russian", "Пассажиры ждут посадки у выхода"},
                                           WrapCase{"Chinese", "乘客们正在登机口等待登机"},
                                           WrapCase{"Japanese", "乗客が搭乗口で待っています"}),
                         [](const ::testing::TestParamInfo<WrapCase>& param) {
                             return std::string(param.param.Name);
                         });

// Cyrillic must come from the same face as Latin, while the Han and kana characters must come from
// another one. The loop then makes sure that each of the four has a bitmap and an advance.
TEST_F(TextTest, FindsEveryScriptInTheFonts) {
    FontLibrary& fonts = FontLibrary::Instance();
    int latin = fonts.Metrics(U'A', 32, FontStyle::Normal).Face;
    EXPECT_EQ(fonts.Metrics(U'Ж', 32, FontStyle::Normal).Face, latin);
    EXPECT_NE(fonts.Metrics(U'机', 32, FontStyle::Normal).Face, latin);
    EXPECT_NE(fonts.Metrics(U'の', 32, FontStyle::Normal).Face, latin);
    for (char32_t code : {U'A', U'Ж', U'机', U'の'}) {
        const Glyph& glyph = fonts.Rasterised(code, 32, FontStyle::Normal);
        // The cast makes a failure print the code point as a number.
        EXPECT_GT(glyph.BitmapSize.x, 0) << static_cast<int>(code);
        EXPECT_GT(glyph.Advance, 0) << static_cast<int>(code);
    }
}

// The atlas starts low and grows as glyphs fill it; glyphs placed before still find their own
// pixels, and before a frame it makes room so the frame's new glyphs need not move the old.
TEST_F(TextTest, GlyphsKeepTheirPixelsWhenTheAtlasGrows) {
    FontLibrary::Reset(); // a fresh, low atlas
    FontLibrary& fonts = FontLibrary::Instance();
    // Turns a glyph's texture coordinates back into atlas pixels and sums the alpha found there.
    // The atlas size is read on every call because growth changes it.
    auto inkOf = [&fonts](const Glyph& glyph) {
        const glm::ivec2 atlasSize = fonts.Atlas().Size();
        const glm::ivec2 at{std::lround(glyph.UvTopLeft.x * atlasSize.x),
                            std::lround(glyph.UvTopLeft.y * atlasSize.y)};
        // Coordinates left over from a lower atlas would fail here: if the height doubled, they
        // would span twice the bitmap's rows.
        EXPECT_NEAR((glyph.UvBottomRight.y - glyph.UvTopLeft.y) * atlasSize.y, glyph.BitmapSize.y, 1e-3);
        long ink = 0;
        for (int y = 0; y < glyph.BitmapSize.y; ++y) {
            for (int x = 0; x < glyph.BitmapSize.x; ++x) {
                // Weighting by position makes the sum react to moved pixels as well as to missing
                // ones: the pixel at (2, 1) counts 2 + 3 + 1 = 6 times.
                ink += fonts.Atlas().AlphaAt(at.x + x, at.y + y) * (x + 3 * y + 1);
            }
        }
        return ink;
    };
    const Glyph& early = fonts.Rasterised(U'R', 40, FontStyle::Normal);
    const long inkBefore = inkOf(early);
    ASSERT_GT(inkBefore, 0);
    const int firstHeight = fonts.Atlas().Size().y;
    // Each new size of W is a new glyph that takes up more of the atlas. The bound of 600 ends the
    // loop if the atlas never grows, and the assertion after it then fails.
    for (int size = 60; fonts.Atlas().Size().y == firstHeight && size < 600; size += 7) {
        fonts.Rasterised(U'W', size, FontStyle::Bold);
    }
    const int grown = fonts.Atlas().Size().y;
    ASSERT_GT(grown, firstHeight);
    EXPECT_EQ(inkOf(fonts.Rasterised(U'R', 40, FontStyle::Normal)), inkBefore);

    // The growth has left the atlas more than half full, so the first call doubles its height. The
    // second finds enough room and must leave the height alone, or it would double on every frame.
    fonts.KeepRoom();
    EXPECT_EQ(fonts.Atlas().Size().y, grown * 2) << "more than half full";
    EXPECT_EQ(inkOf(fonts.Rasterised(U'R', 40, FontStyle::Normal)), inkBefore);
    fonts.KeepRoom();
    EXPECT_EQ(fonts.Atlas().Size().y, grown * 2) << "room enough now";
}

struct AlignCase {
    Text::Alignment Alignment;
    // Where the text's ink should sit in the 600x200 rectangle: -1 low edge, 0 centre, 1 high edge.
    int X, Y;
};

// Runs the nine anchors against the fixture's 600x200 label.
class Aligning : public TextTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(Aligning, PlacesTheTextBlockInTheRectangle) {
    m_Text->SetText("Gate 12");
    m_Text->SetFontSize(40);
    m_Text->SetAlignment(GetParam().Alignment);
    UIMesh mesh;
    // At scale 1 the vertex positions can be compared directly with the rectangle's units.
    m_Text->BuildMesh(mesh, 1.0f);
    ASSERT_FALSE(mesh.Vertices.empty());
    // Starts inverted, so the first vertex replaces both corners of the bounding box.
    glm::vec2 min{1e9f}, max{-1e9f};
    for (const UIVertex& v : mesh.Vertices) {
        min = glm::min(min, glm::vec2(v.Position));
        max = glm::max(max, glm::vec2(v.Position));
    }
    // The rectangle spans -300..300 by -100..100; ink stays within a few units of its edge.
    auto check = [](int where, float low, float high, float halfSize) {
        if (where < 0) {
            EXPECT_NEAR(low, -halfSize, 12.0f);
        } else if (where > 0) {
            EXPECT_NEAR(high, halfSize, 12.0f);
        } else {
            EXPECT_NEAR((low + high) * 0.5f, 0.0f, 8.0f);
        }
    };
    // Y points up, so UpperRight, given as (1, 1), expects the right edge near 300 and the top
    // near 100.
    check(GetParam().X, min.x, max.x, 300.0f);
    check(GetParam().Y, min.y, max.y, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(NineAnchors, Aligning,
                         ::testing::Values(AlignCase{Text::Alignment::UpperLeft, -1, 1},
                                           AlignCase{Text::Alignment::UpperCenter, 0, 1},
                                           AlignCase{Text::Alignment::UpperRight, 1, 1},
                                           AlignCase{Text::Alignment::MiddleLeft, -1, 0},
                                           AlignCase{Text::Alignment::MiddleCenter, 0, 0},
                                           AlignCase{Text::Alignment::MiddleRight, 1, 0},
                                           AlignCase{Text::Alignment::LowerLeft, -1, -1},
                                           AlignCase{Text::Alignment::LowerCenter, 0, -1},
                                           AlignCase{Text::Alignment::LowerRight, 1, -1}));

} // namespace
