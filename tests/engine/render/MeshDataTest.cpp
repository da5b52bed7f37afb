/*
 * Builds meshes from small models and checks their winding, normals and colours, and how coarse
 * round shapes may get when drawn small. BuildModelMesh returns a plain list of vertices, three to
 * a triangle, so the tests step through it in threes or count its entries. Two parameterised
 * suites run one body over tables of shapes with sizes or scales. Called without a scale,
 * BuildModelMesh gives the full mesh that the coarser ones are measured against.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine;
using engine::render::BuildModelMesh;

namespace {

struct ShapeCase {
    PrimitiveShape Shape;
    glm::vec3 Size;
};

class PrimitiveMesh : public ::testing::TestWithParam<ShapeCase> {};

} // namespace

// The renderer culls faces wound the wrong way, so a primitive turned inside out would show
// its far side or vanish; each triangle must face away from the shape's centre.
TEST_P(PrimitiveMesh, EveryFaceLooksOutwardAndIsFlat) {
    const auto [shape, size] = GetParam();
    // The uneven rotation shows whether normals are turned along with positions.
    const Model model({{shape, {0, 0, 0}, {10, 20, 30}, size, glm::vec4(1), {}}});
    const auto vertices = BuildModelMesh(model);
    ASSERT_FALSE(vertices.empty());
    ASSERT_EQ(vertices.size() % 3, 0u);
    // A plane has no inside: its own centre lies in its surface and would give a dot product of 0,
    // so a point below it is used instead.
    const glm::vec3 centre =
        model.Parts()[0].Transform() * glm::vec4(0, shape == PrimitiveShape::Plane ? -1 : 0, 0, 1);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const glm::vec3 a = vertices[i].Position, b = vertices[i + 1].Position, c = vertices[i + 2].Position;
        // A triangle without area would normalise to NaN here, and both comparisons below would
        // then fail.
        const glm::vec3 wound = glm::normalize(glm::cross(b - a, c - a));
        const glm::vec3 middle = (a + b + c) / 3.0f;
        EXPECT_GT(glm::dot(wound, middle - centre), 0.0f) << "triangle " << i / 3 << " faces inward";
        for (int corner = 0; corner < 3; ++corner) {
            EXPECT_NEAR(glm::dot(vertices[i + corner].Normal, wound), 1.0f, 1e-4) << "triangle " << i / 3;
        }
    }
}

// The last two cases have one negative size, which mirrors the shape and would turn its triangles
// inside out unless the builder reverses their winding.
INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMesh,
                         ::testing::Values(ShapeCase{PrimitiveShape::Box, {1, 2, 3}},
                                           ShapeCase{PrimitiveShape::Cylinder, {1, 2, 1}},
                                           ShapeCase{PrimitiveShape::Cone, {2, 1, 2}},
                                           ShapeCase{PrimitiveShape::Sphere, {1, 1, 1}},
                                           ShapeCase{PrimitiveShape::Plane, {4, 1, 4}},
                                           ShapeCase{PrimitiveShape::Box, {-1, 1, 1}},
                                           ShapeCase{PrimitiveShape::Sphere, {1, -2, 1}}));

TEST(ModelMesh, CarriesEachPartsColourAndGlow) {
    const Model model({{PrimitiveShape::Box, {}, {}, glm::vec3(1), {1, 0, 0, 1}, {}},
                       {PrimitiveShape::Cone, {0, 2, 0}, {}, glm::vec3(1), {0, 0, 1, 1}, {0.5f, 0.5f, 0}}});
    const auto vertices = BuildModelMesh(model);
    int red = 0, glowingBlue = 0;
    for (const auto& vertex : vertices) {
        red += vertex.Colour == glm::vec4(1, 0, 0, 1) && vertex.Emission == glm::vec3(0);
        glowingBlue += vertex.Colour == glm::vec4(0, 0, 1, 1) && vertex.Emission == glm::vec3(0.5f, 0.5f, 0);
    }
    // A box has 6 faces of 2 triangles with 3 corners each, 36 vertices. The sum checked next
    // leaves no room for a vertex that mixes one part's colour with the other's glow.
    EXPECT_EQ(red, 36);
    EXPECT_EQ(red + glowingBlue, static_cast<int>(vertices.size()));
    EXPECT_GT(glowingBlue, 0);
}

TEST(ModelMesh, DropsPartsSquashedFlat) {
    const Model model({{PrimitiveShape::Box, {}, {}, {1, 0, 1}, glm::vec4(1), {}}});
    EXPECT_EQ(BuildModelMesh(model).size(), 2u * 2u * 3u) << "only the top and bottom remain";
}

namespace {

struct DistanceCase {
    PrimitiveShape Shape;
    float PixelsPerUnit;
    bool FewerFacets; // else drawn large enough for the full mesh
};

class FacetsFromAfar : public ::testing::TestWithParam<DistanceCase> {};

} // namespace

// Drawn small, a round part gets fewer facets, but its flat sides never lie more than the
// tolerance inside the true curve on screen, so it looks the same.
TEST_P(FacetsFromAfar, KeepTheOutlineWithinHalfAPixel) {
    const auto [shape, pixelsPerUnit, fewerFacets] = GetParam();
    const float radius = 1.5f;
    // The shape is 3 units across, so it covers about 0.9 pixels at 0.3 pixels per unit and 24 at
    // 8.
    const Model model({{shape, {1, 2, 3}, {}, glm::vec3(2 * radius), glm::vec4(1), {}}});
    const auto vertices = BuildModelMesh(model, pixelsPerUnit);
    ASSERT_FALSE(vertices.empty());
    float widestGap = 0.0f;
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
        const glm::vec3 normal = vertices[i].Normal;
        if (shape != PrimitiveShape::Sphere && std::abs(normal.y) > 0.5f) {
            continue; // a cylinder's caps are flat anyway
        }
        // The distance from the shape's centre to the plane of this facet. For a sphere or a
        // cylinder's side the true curve lies at the radius, 1.5, so a facet at 1.4 leaves a gap
        // of 0.1.
        const float inside = glm::dot(normal, vertices[i].Position - glm::vec3(1, 2, 3));
        widestGap = std::max(widestGap, radius - inside);
    }
    const auto upClose = BuildModelMesh(model);
    // Shapes drawn large need only match the full mesh in vertex count; their gap is not judged.
    if (!fewerFacets) {
        EXPECT_EQ(vertices.size(), upClose.size());
        return;
    }
    // The gap is in world units until multiplied: 0.1 at 2 pixels per unit is 0.2 pixels. The
    // small addition allows for rounding.
    EXPECT_LE(widestGap * pixelsPerUnit, engine::render::FacetTolerancePixels + 1e-4f);
    EXPECT_LT(vertices.size(), upClose.size());
}

INSTANTIATE_TEST_SUITE_P(Scales, FacetsFromAfar,
                         ::testing::Values(DistanceCase{PrimitiveShape::Sphere, 0.3f, true},
                                           DistanceCase{PrimitiveShape::Sphere, 1.0f, true},
                                           DistanceCase{PrimitiveShape::Sphere, 8.0f, false},
                                           DistanceCase{PrimitiveShape::Cylinder, 0.3f, true},
                                           DistanceCase{PrimitiveShape::Cylinder, 2.0f, true},
                                           DistanceCase{PrimitiveShape::Cylinder, 5.0f, false},
                                           DistanceCase{PrimitiveShape::Cone, 0.3f, true}));
