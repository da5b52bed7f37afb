/*
 * Checks how renderers are grouped into batches that share a model and a material, and what each
 * instance in a batch carries. The fixture creates objects with a renderer, Collect sorts all
 * renderers into the batch list, and the tests read that list. After changing a renderer they
 * collect again before looking at the result.
 */
#include "engine/render/Batches.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::render::Batch;
using engine::render::BatchList;

namespace {

class BatchesTest : public ::testing::Test {
protected:
    MeshRenderer* Renderer(PrimitiveShape shape, glm::vec3 position = glm::vec3(0)) {
        GameObject* object = GameObject::Create("Thing");
        object->SetLocalPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetPrimitive(shape);
        return renderer;
    }
    // Matches the material by identity, not by its contents. The pointer leads into the batch
    // list, so use it before the next Collect; null means no such batch.
    const Batch* Find(PrimitiveShape shape, const std::shared_ptr<const Material>& material) const {
        for (const Batch& batch : m_Batches.Batches()) {
            if (batch.Mesh == Model::Primitive(shape) && batch.Surface == material) {
                return &batch;
            }
        }
        return nullptr;
    }

    Engine m_Engine;
    BatchList m_Batches;
};

} // namespace

TEST_F(BatchesTest, GroupsByModelAndMaterial) {
    Renderer(PrimitiveShape::Box);
    Renderer(PrimitiveShape::Box, {3, 0, 0});
    Renderer(PrimitiveShape::Cone);
    Renderer(PrimitiveShape::Box)->SetMaterial(Material::Emissive());
    GameObject::Create("Empty")->AddComponent<MeshRenderer>(); // nothing to draw
    m_Batches.Collect(MeshRenderer::All());

    // Two plain boxes share a batch, and the cone and the emissive box get one each: 3 batches for
    // 4 instances. The renderer without a shape adds to neither count.
    EXPECT_EQ(m_Batches.Batches().size(), 3u);
    EXPECT_EQ(m_Batches.InstanceCount(), 4u);
    // Stops the test here if the batch is missing, since the next line dereferences it.
    ASSERT_NE(Find(PrimitiveShape::Box, Material::Default()), nullptr);
    EXPECT_EQ(Find(PrimitiveShape::Box, Material::Default())->Instances.size(), 2u);
    EXPECT_NE(Find(PrimitiveShape::Box, Material::Emissive()), nullptr);
    EXPECT_NE(Find(PrimitiveShape::Cone, Material::Default()), nullptr);
}

TEST_F(BatchesTest, FollowsMaterialSwapsAndHiddenRenderers) {
    MeshRenderer* box = Renderer(PrimitiveShape::Box);
    MeshRenderer* cone = Renderer(PrimitiveShape::Cone);
    m_Batches.Collect(MeshRenderer::All());
    box->SetMaterial(Material::Emissive());
    // The plain box batch loses its box to the emissive one and the cone batch loses its cone, so
    // two batches empty out in the same pass.
    cone->SetEnabled(false);
    m_Batches.Collect(MeshRenderer::All());
    ASSERT_EQ(m_Batches.Batches().size(), 1u) << "batches left empty are dropped";
    EXPECT_EQ(m_Batches.Batches()[0].Surface, Material::Emissive());
    // Without a material of its own the renderer is drawn with the default one.
    box->SetMaterial(nullptr);
    m_Batches.Collect(MeshRenderer::All());
    ASSERT_EQ(m_Batches.Batches().size(), 1u);
    EXPECT_EQ(m_Batches.Batches()[0].Surface, Material::Default());
}

TEST_F(BatchesTest, InstancesCarryTransformTintAndGlow) {
    MeshRenderer* box = Renderer(PrimitiveShape::Box, {1, 2, 3});
    box->Owner()->SetLocalScale({2, 1, 1});
    box->SetColour({0.5f, 1, 1, 1});
    MaterialPropertyBlock block;
    block.SetColor(MaterialPropertyBlock::EmissionColor, {0.6f, 0.6f, 0.6f, 0});
    block.SetColor(MaterialPropertyBlock::Color, {1, 0.5f, 1, 1});
    box->SetPropertyBlock(block);

    m_Batches.Collect(MeshRenderer::All());
    const auto& plain = m_Batches.Batches().at(0).Instances.at(0);
    // The last column of the matrix holds the position.
    EXPECT_EQ(plain.Model[3], glm::vec4(1, 2, 3, 1));
    // The renderer's colour and the block's colour are multiplied: (0.5, 1, 1) by (1, 0.5, 1)
    // gives (0.5, 0.5, 1).
    EXPECT_EQ(plain.Tint, glm::vec4(0.5f, 0.5f, 1, 1));
    EXPECT_EQ(plain.Glow, glm::vec3(0)) << "the normal material shows no glow";
    // Normals take the inverse of the scale, so 2 along x becomes 0.5.
    EXPECT_NEAR(plain.NormalMatrix[0][0], 0.5f, 1e-6) << "normals of a stretched box lean the other way";

    // The property block stays as it was; changing the material alone brings its glow out.
    box->SetMaterial(Material::Emissive());
    m_Batches.Collect(MeshRenderer::All());
    EXPECT_EQ(m_Batches.Batches().at(0).Instances.at(0).Glow, glm::vec3(0.6f));
}

// A sphere far off and the same sphere up close need different meshes; two far off share one.
TEST_F(BatchesTest, SplitsAModelByHowLargeItShows) {
    Renderer(PrimitiveShape::Sphere);
    Renderer(PrimitiveShape::Sphere, {2, 0, 0});
    // Fifty times the size of the other two, so it shows far larger from the same view.
    Renderer(PrimitiveShape::Sphere, {4, 0, 0})->Owner()->SetLocalScale(glm::vec3(50));
    m_Batches.Collect(MeshRenderer::All(), 2.0f);
    ASSERT_EQ(m_Batches.Batches().size(), 2u);
    const Batch& first = m_Batches.Batches()[0];
    const Batch& second = m_Batches.Batches()[1];
    // Tells the batches apart by their instance count, so the test does not depend on their order.
    // The assertion below fails if neither holds two.
    const Batch& small = first.Instances.size() == 2 ? first : second;
    const Batch& large = first.Instances.size() == 2 ? second : first;
    ASSERT_EQ(small.Instances.size(), 2u);
    EXPECT_LT(small.DetailScale, large.DetailScale);

    m_Batches.Collect(MeshRenderer::All());
    EXPECT_EQ(m_Batches.Batches().size(), 1u) << "drawn as close as can be, all get the full mesh";
}
