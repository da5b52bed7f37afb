/*
 * Turns a model's parts into a flat list of triangle corners. Each primitive is first made as a
 * unit shape, centred on the origin and spanning -0.5 to 0.5, in every facet step, and cached.
 * BuildModelMesh picks a step for each part from its size on screen, moves the cached triangles by
 * the part's transform and computes one normal per face. Normals come from the order of the
 * corners, so every shape has to wind counter-clockwise seen from outside.
 */
#include "engine/render/MeshData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace engine::render {

namespace {

using Triangle = std::array<glm::vec3, 3>;

// Adds the quad a-b-c-d (counter-clockwise seen from outside) as two triangles.
void AddQuad(std::vector<Triangle>& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Both halves share the diagonal a-c and keep the quad's direction, so they face the same way.
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

// Angle 0 points along +x and a quarter turn along +z, which runs clockwise seen from above. The
// shapes below order their corners to suit.
glm::vec3 Ring(float angle, float radius, float height) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float SegmentAngle(int segment, int segments) {
    return glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
}

void AddBox(std::vector<Triangle>& out) {
    // Each face: its normal n and two edge directions u, v with u × v = n.
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Swapping u and v would turn a face inwards, which is why opposite faces list them in reverse
    // order.
    const std::array<std::array<glm::vec3, 3>, 6> faces{
        {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}}};
    for (const auto& [n, u, v] : faces) {
        const glm::vec3 centre = n * 0.5f;
        const glm::vec3 du = u * 0.5f, dv = v * 0.5f;
        AddQuad(out, centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv);
    }
}

void AddDisc(std::vector<Triangle>& out, float height, bool facingUp, int segments) {
    const glm::vec3 centre{0, height, 0};
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 a = Ring(SegmentAngle(i, segments), 0.5f, height);
        const glm::vec3 b = Ring(SegmentAngle(i + 1, segments), 0.5f, height);
        // Ring angles run clockwise from above, so the upward disc takes its rim corners in
        // reverse and the downward one in order.
        out.push_back(facingUp ? Triangle{centre, b, a} : Triangle{centre, a, b});
    }
}

// Gives four triangles per segment, two for the side and one for each disc: 48 at 12 segments.
void AddCylinder(std::vector<Triangle>& out, int segments) {
    for (int i = 0; i < segments; ++i) {
        const float from = SegmentAngle(i, segments), to = SegmentAngle(i + 1, segments);
        AddQuad(out, Ring(from, 0.5f, -0.5f), Ring(from, 0.5f, 0.5f), Ring(to, 0.5f, 0.5f),
                Ring(to, 0.5f, -0.5f));
    }
    AddDisc(out, 0.5f, true, segments);
    AddDisc(out, -0.5f, false, segments);
}

void AddCone(std::vector<Triangle>& out, int segments) {
    const glm::vec3 tip{0, 0.5f, 0};
    for (int i = 0; i < segments; ++i) {
        out.push_back({Ring(SegmentAngle(i, segments), 0.5f, -0.5f), tip,
                       Ring(SegmentAngle(i + 1, segments), 0.5f, -0.5f)});
    }
    AddDisc(out, -0.5f, false, segments);
}

// Rings count from the top pole down. With 4 segments and 2 rings, each row gives 4 triangles, 8
// in all, which is an octahedron.
void AddSphere(std::vector<Triangle>& out, Facets facets) {
    auto point = [facets](int ring, int segment) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(facets.Rings);
        return Ring(SegmentAngle(segment, facets.Segments), 0.5f * std::sin(polar), 0.5f * std::cos(polar));
    };
    for (int ring = 0; ring < facets.Rings; ++ring) {
        for (int segment = 0; segment < facets.Segments; ++segment) {
            const glm::vec3 upperFrom = point(ring, segment), upperTo = point(ring, segment + 1);
            const glm::vec3 lowerFrom = point(ring + 1, segment), lowerTo = point(ring + 1, segment + 1);
            // The rows at the poles close into single triangles.
            if (ring != 0) {
                out.push_back({lowerFrom, upperFrom, upperTo});
            }
            if (ring != facets.Rings - 1) {
                out.push_back({lowerFrom, upperTo, lowerTo});
            }
        }
    }
}

// Faces up only; there is no underside.
void AddPlane(std::vector<Triangle>& out) {
    AddQuad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
}

std::vector<Triangle> UnitShape(PrimitiveShape shape, Facets facets) {
    std::vector<Triangle> triangles;
    switch (shape) {
    case PrimitiveShape::Box:
        AddBox(triangles);
        break;
    case PrimitiveShape::Cylinder:
        AddCylinder(triangles, facets.Segments);
        break;
    case PrimitiveShape::Cone:
        AddCone(triangles, facets.Segments);
        break;
    case PrimitiveShape::Sphere:
        AddSphere(triangles, facets);
        break;
    case PrimitiveShape::Plane:
        AddPlane(triangles);
        break;
    }
    return triangles;
}

// Has to cover every PrimitiveShape value, because the cache below casts 0 to 4 to the enum and is
// indexed by the same values.
constexpr int ShapeCount = 5;

// The first call builds all shapes in all steps, 15 lists, and the returned reference stays valid
// from then on. The step must be below FacetSteps.size().
const std::vector<Triangle>& CachedUnitShape(PrimitiveShape shape, std::size_t step) {
    static const auto shapes = [] {
        std::array<std::array<std::vector<Triangle>, FacetSteps.size()>, ShapeCount> all;
        for (int kind = 0; kind < ShapeCount; ++kind) {
            for (std::size_t facets = 0; facets < FacetSteps.size(); ++facets) {
                all[kind][facets] = UnitShape(static_cast<PrimitiveShape>(kind), FacetSteps[facets]);
            }
        }
        return all;
    }();
    return shapes[static_cast<std::size_t>(shape)][step];
}

bool IsRound(PrimitiveShape shape) {
    return shape == PrimitiveShape::Cylinder || shape == PrimitiveShape::Cone ||
           shape == PrimitiveShape::Sphere;
}

// The radius of a round part in its model's units; a cylinder's or cone's height is no radius.
float RoundRadius(const ModelPart& part) {
    // A mirroring size is negative, and the radius must not be.
    const glm::vec3 size = glm::abs(part.Size);
    const float across = std::max(size.x, size.z);
    return 0.5f * (part.Shape == PrimitiveShape::Sphere ? std::max(across, size.y) : across);
}

// How far, as a share of the radius, the facets' flat sides lie inside the true curve. Around a
// cylinder or cone that is the middle of a side; on a sphere the middle of a triangle, whose
// corners are at most one cell's diagonal apart.
float Stray(PrimitiveShape shape, Facets facets) {
    // With 4 segments a cylinder's side spans 90 degrees, so its middle lies 1 - cos(45°) = 0.29
    // of the radius inside the curve; with 6 it is 1 - cos(30°) = 0.13.
    const float around = glm::two_pi<float>() / static_cast<float>(facets.Segments);
    if (shape != PrimitiveShape::Sphere) {
        return 1.0f - std::cos(around / 2.0f);
    }
    const float overPoles = glm::pi<float>() / static_cast<float>(facets.Rings);
    return 1.0f - std::cos(std::hypot(around, overPoles) / 2.0f);
}

} // namespace

// Solves scale × radius × stray = tolerance for the scale. A cylinder of radius 0.5 with 4
// segments gives 0.5 / (0.5 × 0.293), about 3.4 pixels per unit, and with 6 about 7.5. The finest
// step is recognised by its segment count alone, so no other step may share it.
float LargestScaleFor(const ModelPart& part, Facets facets) {
    const float radius = RoundRadius(part);
    if (!IsRound(part.Shape) || facets.Segments == FacetSteps.back().Segments || radius <= 0.0f) {
        return std::numeric_limits<float>::infinity();
    }
    return FacetTolerancePixels / (radius * Stray(part.Shape, facets));
}

namespace {

// Climbs from the coarsest step until the scale fits. At 5 pixels per unit the cylinder of radius
// 0.5 passes 3.4 but not 7.5 and gets 6 segments. An infinite scale takes round parts to the
// finest step, while boxes and planes stay at the first, since infinity is not greater than
// infinity.
std::size_t FacetStepFor(const ModelPart& part, float pixelsPerUnit) {
    std::size_t step = 0;
    while (step + 1 < FacetSteps.size() && pixelsPerUnit > LargestScaleFor(part, FacetSteps[step])) {
        ++step;
    }
    return step;
}

} // namespace

Facets FacetsFor(const ModelPart& part, float pixelsPerUnit) {
    return FacetSteps[FacetStepFor(part, pixelsPerUnit)];
}

std::vector<MeshVertex> BuildModelMesh(const Model& model, float pixelsPerUnit) {
    std::vector<MeshVertex> vertices;
    for (const ModelPart& part : model.Parts()) {
        const glm::mat4 transform = part.Transform();
        // A mirroring size turns the winding inside out; swapping two corners turns it back.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
        // Each triangle is copied, so moving its corners leaves the cached shape as it was.
        for (Triangle corners : CachedUnitShape(part.Shape, FacetStepFor(part, pixelsPerUnit))) {
            for (glm::vec3& corner : corners) {
                corner = glm::vec3(transform * glm::vec4(corner, 1.0f));
            }
            if (mirrored) {
                std::swap(corners[1], corners[2]);
            }
            // Taken from the corners after the transform, so uneven sizes need no separate normal
            // matrix. Its length is twice the triangle's area, and dividing by it below gives a
            // unit normal.
            const glm::vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            const float area = glm::length(cross);
            if (area < 1e-12f) {
                continue; // squashed flat by a zero size
            }
            for (const glm::vec3& corner : corners) {
                // Corners are not shared between faces, because each carries its face's normal; a
                // box comes to 36 vertices.
                vertices.push_back({corner, cross / area, part.Colour, part.Emission});
            }
        }
    }
    return vertices;
}

} // namespace engine::render
