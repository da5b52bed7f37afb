/*
 * Builds images in a UI scene and checks the triangles they produce and the points at which they
 * take a pointer. The fill and slicing tests set up an Image, have ImageScene::MeshOf collect its
 * vertices, and measure the result with MeshArea and MeshMin. The hit tests ask the image directly
 * and then raycast through the EventSystem, so the two answers have to agree. Sprites come from a
 * fixture atlas, found only while the global resource root points at the test fixtures.
 */
#include "UiTestScene.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/ui/EventSystem.h"

#include <glm/common.hpp>

using namespace engine;
using namespace engine::ui;

namespace {

// Sums the triangles of an unindexed list, three vertices at a time. Taking the absolute value
// makes the winding irrelevant, but it also means that overlapping or folded triangles count in
// full, so a wrong layout shows up as too much area.
float MeshArea(const UIMesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.Vertices.size(); i += 3) {
        glm::vec2 a{mesh.Vertices[i].Position}, b{mesh.Vertices[i + 1].Position},
            c{mesh.Vertices[i + 2].Position};
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Takes the component-wise minimum, so the result is the corner of the bounding box and need not
// be a vertex. An empty mesh returns the starting value of 1e9 in both components.
glm::vec2 MeshMin(const UIMesh& mesh) {
    glm::vec2 min{1e9f};
    for (const UIVertex& v : mesh.Vertices) {
        min = glm::min(min, glm::vec2(v.Position));
    }
    return min;
}

class ImageScene : public engine::ui::testing::UiTestScene {
public:
    // The root is global to the process, so the destructor has to put it back or later tests would
    // look for their resources among the fixtures.
    ImageScene() { Resources::SetRoot(SKYHUB_SOURCE_DIR "/tests/fixtures"); }
    ~ImageScene() override { Resources::SetRoot(SKYHUB_SOURCE_DIR "/resources"); }

    Image* AddImage(glm::vec2 size) { return AddPanel("Image", CanvasObject, size)->GetComponent<Image>(); }
    UIMesh MeshOf(const Image& image) {
        UIMesh mesh;
        image.BuildMesh(mesh, 1.0f);
        return mesh;
    }
};

struct FillCase {
    const char* Name;
    Image::FillMethod Method;
    // The starting edge, read according to the method: 0 is left and 1 right for Horizontal, 0 is
    // bottom and 1 top for Vertical, and for Radial360 0 is the bottom and 2 the top.
    int Origin;
    float Amount;
    float AreaShare;
    // Where the filled part starts (the mesh's lower-left corner) in the 200x100 rectangle.
    glm::vec2 Min;
};

void PrintTo(const FillCase& c, std::ostream* out) {
    *out << c.Name;
}

class Filling : public ImageScene, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Filling, CoversTheFilledShareOfTheRectangle) {
    const FillCase& c = GetParam();
    Image* image = AddImage({200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(c.Method);
    image->SetFillOrigin(c.Origin);
    image->SetFillAmount(c.Amount);
    UIMesh mesh = MeshOf(*image);
    // The full area is 200 * 100 = 20000. An eighth of a turn from the top ends at the top-right
    // corner and leaves the triangle (0,0), (0,50), (100,50), which is 2500 or 0.125 of it.
    EXPECT_NEAR(MeshArea(mesh), 20000.0f * c.AreaShare, 1.0f);
    // An amount of 0 leaves no area and so no meaningful corner to compare. Otherwise the corner
    // tells apart fills of equal area: 30% from the right is 60 wide and starts at 100 - 60 = 40.
    if (c.AreaShare > 0.0f) {
        EXPECT_NEAR(MeshMin(mesh).x, c.Min.x, 0.01f);
        EXPECT_NEAR(MeshMin(mesh).y, c.Min.y, 0.01f);
    }
}

// Radial shares are of the rectangle stretched to a square, so each eighth of a turn ends at a
// corner or an edge's middle.
INSTANTIATE_TEST_SUITE_P(
    Methods, Filling,
    ::testing::Values(
        FillCase{"Full", Image::FillMethod::Horizontal, 0, 1.0f, 1.0f, {-100, -50}},
        FillCase{"Empty", Image::FillMethod::Horizontal, 0, 0.0f, 0.0f, {0, 0}},
        FillCase{"HalfFromLeft", Image::FillMethod::Horizontal, 0, 0.5f, 0.5f, {-100, -50}},
        FillCase{"ThirtyPercentFromRight", Image::FillMethod::Horizontal, 1, 0.3f, 0.3f, {40, -50}},
        FillCase{"QuarterFromBottom", Image::FillMethod::Vertical, 0, 0.25f, 0.25f, {-100, -50}},
        FillCase{"QuarterFromTop", Image::FillMethod::Vertical, 1, 0.25f, 0.25f, {-100, 25}},
        FillCase{"RadialEighthFromTop", Image::FillMethod::Radial360, 2, 0.125f, 0.125f, {0, 0}},
        FillCase{"RadialQuarterFromTop", Image::FillMethod::Radial360, 2, 0.25f, 0.25f, {0, 0}},
        FillCase{"RadialHalfFromTop", Image::FillMethod::Radial360, 2, 0.5f, 0.5f, {0, -50}},
        FillCase{
            "RadialThreeQuartersFromBottom", Image::FillMethod::Radial360, 0, 0.75f, 0.75f, {-100, -50}}),
    [](const ::testing::TestParamInfo<FillCase>& param) { return std::string(param.param.Name); });

TEST_F(ImageScene, RadialFillGoesClockwiseOrAgainst) {
    Image* image = AddImage({200, 100});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25f);
    EXPECT_NEAR(MeshMin(MeshOf(*image)).x, 0.0f, 0.01f) << "clockwise from the top: the right quarter";
    // The area stays the same when the direction flips, so only the left edge of the mesh shows
    // which quarter is filled.
    image->SetFillClockwise(false);
    EXPECT_NEAR(MeshMin(MeshOf(*image)).x, -100.0f, 0.01f) << "counter-clockwise: the left quarter";
}

TEST_F(ImageScene, LoadsAnAtlasAndLeavesOutBrokenEntries) {
    auto atlas = SpriteAtlas::Load("ui_atlas");
    ASSERT_NE(atlas, nullptr);
    // Only "disc" and "frame" count. A broken entry is dropped by itself, while a damaged atlas,
    // like a missing one, gives null as a whole.
    EXPECT_EQ(atlas->SpriteCount(), 2u);
    auto disc = atlas->GetSprite("disc");
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->Size, glm::ivec2(32, 32));
    EXPECT_EQ(disc->SourceTexture->Size(), glm::ivec2(64, 32));
    EXPECT_EQ(atlas->GetSprite("frame")->Border, glm::vec4(8.0f));
    EXPECT_EQ(atlas->GetSprite("outside"), nullptr);
    EXPECT_EQ(atlas->GetSprite("nothing"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("ui_atlas"), atlas) << "loaded once and kept";
    EXPECT_EQ(SpriteAtlas::Load("ui_atlas_damaged"), nullptr);
    EXPECT_EQ(SpriteAtlas::Load("no_such_atlas"), nullptr);
    // Loaded as a plain sprite, the same name gives the whole 64x32 image instead of one 32x32
    // entry.
    EXPECT_EQ(Sprite::Load("ui_atlas")->Size, glm::ivec2(64, 32));
}

TEST_F(ImageScene, NineSlicingKeepsTheCornersUnstretched) {
    Image* image = AddImage({200, 100});
    image->SetSprite(SpriteAtlas::Load("ui_atlas")->GetSprite("frame"));
    image->SetType(Image::Type::Sliced);
    UIMesh mesh = MeshOf(*image);
    // Three columns by three rows of pieces, each made of two triangles with vertices of their
    // own.
    EXPECT_EQ(mesh.Vertices.size(), 9u * 6u);
    EXPECT_NEAR(MeshArea(mesh), 20000.0f, 0.5f);
    // The bottom-left corner piece is 8x8 and shows the sprite's 8x8 corner.
    const UIVertex* corner = nullptr;
    for (const UIVertex& v : mesh.Vertices) {
        // The inner corner of that piece lies at -100 + 8 and -50 + 8. Exact comparison works
        // because these values are whole numbers that a float holds exactly.
        if (v.Position.x == -92.0f && v.Position.y == -42.0f) {
            corner = &v;
        }
    }
    ASSERT_NE(corner, nullptr);
    EXPECT_NEAR(corner->Uv0.x, 40.0f / 64.0f, 1e-5f);
    // Counted from the top of the 32-pixel-high image, 24 leaves 8 rows below it, which is the
    // bottom border.
    EXPECT_NEAR(corner->Uv0.y, 24.0f / 32.0f, 1e-5f);

    // Two borders of 8 need 16 units but only 10 are there. Unshrunk, the pieces would fold over
    // each other and measure 8 + 6 + 8 = 22 per axis, an area of 484 instead of 100.
    image->Rect().SetSizeDelta({10, 10});
    EXPECT_NEAR(MeshArea(MeshOf(*image)), 100.0f, 0.01f) << "borders shrink to fit a small rectangle";
}

struct HitCase {
    const char* Sprite;
    Image::Type Type;
    glm::vec2 Size;
    // Measured from the centre of the image, which is also its pivot here.
    glm::vec2 LocalPoint;
    bool Hits;
};

class AlphaHitTest : public ImageScene, public ::testing::WithParamInterface<HitCase> {};

TEST_P(AlphaHitTest, TakesPointersOnlyWhereTheSpriteIsOpaque) {
    const HitCase& c = GetParam();
    Image* image = AddImage(c.Size);
    image->SetSprite(SpriteAtlas::Load("ui_atlas")->GetSprite(c.Sprite));
    image->SetType(c.Type);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(image->IsRaycastLocationValid(c.LocalPoint), c.Hits);
    // The image sits at the screen centre (540, 960) at one pixel per unit, so adding the local
    // point gives the screen point. Nothing else in the scene can take the ray, so a miss returns
    // no hit.
    auto hit = EventSystem::Raycast(glm::vec2(540, 960) + c.LocalPoint);
    EXPECT_EQ(hit.has_value(), c.Hits);
    image->SetAlphaHitTestMinimumThreshold(0.0f);
    EXPECT_TRUE(image->IsRaycastLocationValid(c.LocalPoint)) << "without the test the rectangle counts";
}

// The disc misses near its corners. The sliced frame has borders 8 units thick, so 5 units in from
// an edge hits, while 15 units below the top edge is already in the transparent middle.
INSTANTIATE_TEST_SUITE_P(
    Sprites, AlphaHitTest,
    ::testing::Values(HitCase{"disc", Image::Type::Simple, {100, 100}, {0, 0}, true},
                      HitCase{"disc", Image::Type::Simple, {100, 100}, {-48, -48}, false},
                      HitCase{"disc", Image::Type::Simple, {100, 100}, {47, 47}, false},
                      HitCase{"disc", Image::Type::Simple, {100, 100}, {0, 40}, true},
                      HitCase{"frame", Image::Type::Sliced, {400, 200}, {0, 0}, false},
                      HitCase{"frame", Image::Type::Sliced, {400, 200}, {-195, 0}, true},
                      HitCase{"frame", Image::Type::Sliced, {400, 200}, {150, 95}, true},
                      HitCase{"frame", Image::Type::Sliced, {400, 200}, {150, 85}, false}));

} // namespace
