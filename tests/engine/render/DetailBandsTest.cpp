/*
 * Checks that DetailBands divides the range of drawing scales into bands, each served by one mesh.
 * A figure of three round parts and a box is walked from tiny to huge scales, and the mesh built
 * for the scale itself is compared with the one built for its band's own scale. A second model
 * without round parts must stay in a single band.
 */
#include "engine/render/DetailBands.h"

#include "engine/render/MeshData.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using engine::render::BuildModelMesh;
using engine::render::DetailBands;

namespace {

// Compares positions in order and without tolerance, so the two meshes must come out of the same
// arithmetic. Normals and colours are left out.
bool SameMesh(const std::vector<engine::render::MeshVertex>& a,
              const std::vector<engine::render::MeshVertex>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Position != b[i].Position) {
            return false;
        }
    }
    return true;
}

} // namespace

// One mesh is built per band; it must be the very mesh every scale inside the band would get.
TEST(DetailBands, EachBandsMeshServesEveryScaleInIt) {
    const Model figure({{PrimitiveShape::Sphere, {0, 1.6f, 0}, {}, glm::vec3(0.3f), glm::vec4(1), {}},
                        {PrimitiveShape::Cylinder, {0, 0.8f, 0}, {}, {0.5f, 1.2f, 0.5f}, glm::vec4(1), {}},
                        {PrimitiveShape::Box, {0, 0, 0}, {}, glm::vec3(1), glm::vec4(1), {}},
                        {PrimitiveShape::Cone, {0, 2, 0}, {}, glm::vec3(2), glm::vec4(1), {}}});
    const DetailBands bands(figure);
    // Three round parts with two changes each make six borders, hence seven bands; the box adds
    // none.
    EXPECT_EQ(bands.Count(), 7u) << "two changes of facets for each of the three round parts";
    std::size_t lastBand = 0;
    // Steps of 7% cover the range in about 157 samples.
    for (float scale = 0.05f; scale < 2000.0f; scale *= 1.07f) {
        const std::size_t band = bands.BandFor(scale);
        EXPECT_GE(band, lastBand) << "bands rise with the scale";
        lastBand = band;
        EXPECT_TRUE(SameMesh(BuildModelMesh(figure, scale), BuildModelMesh(figure, bands.ScaleOf(band))))
            << "scale " << scale << " in band " << band;
    }
    EXPECT_EQ(lastBand, bands.Count() - 1);
    EXPECT_TRUE(std::isinf(bands.ScaleOf(lastBand))) << "the last band is the full mesh";
}

TEST(DetailBands, ModelsWithoutRoundPartsHaveOneBand) {
    const DetailBands bands(Model({{PrimitiveShape::Box, {}, {}, glm::vec3(1), glm::vec4(1), {}},
                                   {PrimitiveShape::Plane, {}, {}, glm::vec3(4), glm::vec4(1), {}}}));
    EXPECT_EQ(bands.Count(), 1u);
    EXPECT_EQ(bands.BandFor(0.01f), 0u);
    EXPECT_EQ(bands.BandFor(1e6f), 0u);
}
