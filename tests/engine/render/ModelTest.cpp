/*
 * Feeds JSON to Model and checks the parts, bounds and log lines that come out. One parameterised
 * test compares a single part field by field with a table of expected values; the others cover
 * lists with unreadable entries, the bounds of rotated parts, and loading by path from a resource
 * folder. Where messages matter, a LogCapture is created before the call that may log.
 */
#include "engine/Model.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PartCase {
    const char* Name;
    const char* Json;
    ModelPart Expected;
};

ModelPart MakePart(PrimitiveShape shape, glm::vec3 position, glm::vec3 rotation, glm::vec3 size,
                   glm::vec4 colour, glm::vec3 emission = glm::vec3(0.0f)) {
    return {shape, position, rotation, size, colour, emission};
}

class ModelPartReading : public ::testing::TestWithParam<PartCase> {};

// GoogleTest makes this part of the test's name, so the names in the table must be unique and free
// of spaces and punctuation.
std::string CaseName(const ::testing::TestParamInfo<PartCase>& info) {
    return info.param.Name;
}

} // namespace

TEST_P(ModelPartReading, ReadsEveryField) {
    // The brackets turn the case into a list of one part. The parse result is dereferenced
    // unchecked, so the table's JSON must be well formed even where its values are bad.
    auto model = Model::FromJson(*ParseJson(std::string("[") + GetParam().Json + "]"), "test");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->Parts().size(), 1u);
    const ModelPart& part = model->Parts()[0];
    const ModelPart& expected = GetParam().Expected;
    EXPECT_EQ(part.Shape, expected.Shape);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(part.Position[i], expected.Position[i]) << "position " << i;
        EXPECT_FLOAT_EQ(part.Rotation[i], expected.Rotation[i]) << "rotation " << i;
        EXPECT_FLOAT_EQ(part.Size[i], expected.Size[i]) << "size " << i;
        EXPECT_NEAR(part.Emission[i], expected.Emission[i], 1e-6) << "emission " << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(part.Colour[i], expected.Colour[i], 1e-6) << "colour " << i;
    }
}

// Hex pairs are divided by 255: 80 is 128, about 0.502, and 336699 is 51, 102 and 153, which give
// 0.2, 0.4 and 0.6. A single number as size counts for all three axes, both spellings of colour
// are read, and a position of two numbers falls back to zero.
INSTANTIATE_TEST_SUITE_P(
    Parts, ModelPartReading,
    ::testing::Values(
        PartCase{"Defaults", R"({})", MakePart(PrimitiveShape::Box, {}, {}, glm::vec3(1), glm::vec4(1))},
        PartCase{"HexColourAndDecimals",
                 R"({"shape": "cylinder", "position": [1.5, 0.25, -2], "rotation": [0, 90.5, 0],
                     "size": [2, 3.75, 2], "color": "#FF8000"})",
                 MakePart(PrimitiveShape::Cylinder, {1.5f, 0.25f, -2}, {0, 90.5f, 0}, {2, 3.75f, 2},
                          {1, 128 / 255.0f, 0, 1})},
        PartCase{"ArrayColourWithAlphaAndEmission",
                 R"({"shape": "sphere", "size": 0.5, "colour": [0.2, 0.4, 0.6, 0.5], "emission": "#336699"})",
                 MakePart(PrimitiveShape::Sphere, {}, {}, glm::vec3(0.5f), {0.2f, 0.4f, 0.6f, 0.5f},
                          {0.2f, 0.4f, 0.6f})},
        PartCase{"ScaleWhenNoSize", R"({"shape": "cone", "scale": [1, 2, 3]})",
                 MakePart(PrimitiveShape::Cone, {}, {}, {1, 2, 3}, glm::vec4(1))},
        PartCase{"BadValuesFallBack", R"({"shape": "plane", "position": [1, 2], "color": "#GG0000"})",
                 MakePart(PrimitiveShape::Plane, {}, {}, glm::vec3(1), glm::vec4(1))}),
    CaseName);

TEST(Model, SkipsUnreadablePartsAndKeepsTheRest) {
    testsupport::LogCapture log;
    // An object holding a "parts" list is accepted as well as a bare list.
    auto model =
        Model::FromJson(*ParseJson(R"({"parts": [{"shape": "teapot"}, 7, {"shape": "box"}]})"), "Models/Odd");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parts().size(), 1u);
    EXPECT_TRUE(log.Contains("Models/Odd: unknown shape \"teapot\""));
}

TEST(Model, BoundsCoverRotatedAndMovedParts) {
    auto model = Model::FromJson(*ParseJson(R"([
        {"shape": "box", "position": [0, 1, 0], "size": [2, 2, 4], "rotation": [0, 90, 0]},
        {"shape": "plane", "position": [0, 0, 0], "size": [10, 1, 10]}])"),
                                 "test");
    ASSERT_TRUE(model);
    // Turned by 90°, the box is 4 wide in X and 2 deep in Z, and spans 0 to 2 in Y, which sets the
    // top. The plane, 10 by 10 at height 0, sets ±5 in X and Z.
    const Bounds& bounds = model->LocalBounds();
    EXPECT_NEAR(bounds.Min.x, -5, 1e-5);
    EXPECT_NEAR(bounds.Max.x, 5, 1e-5);
    EXPECT_NEAR(bounds.Min.y, 0, 1e-5);
    EXPECT_NEAR(bounds.Max.y, 2, 1e-5);
    EXPECT_NEAR(bounds.Max.z, 5, 1e-5);
}

TEST(Model, LoadsOnceByPathAndReportsDamagedFiles) {
    rendertest::ResourceFolder folder;
    folder.Write("Models/Bus", R"({"parts": [{"shape": "box", "size": [2, 2, 6]}]})");
    folder.Write("Models/Broken", R"({"parts": [{"shape": "box",)");
    testsupport::LogCapture log;

    auto bus = Model::Load("Models/Bus");
    ASSERT_TRUE(bus);
    // The same pointer must come back, not an equal copy.
    EXPECT_EQ(bus, Model::Load("Models/Bus"));
    EXPECT_EQ(Model::Load("Models/Missing"), nullptr);
    // Has to be checked before Models/Broken is loaded, since that load does log.
    EXPECT_TRUE(log.Lines().empty()) << "a missing model is the caller's business, not a fault";
    EXPECT_EQ(Model::Load("Models/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("model Models/Broken is damaged"));
}
