#include "engine/render/MeshData.h"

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
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

glm::vec3 Ring(float angle, float radius, float height) {
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

float SegmentAngle(int segment) {
    return glm::two_pi<float>() * static_cast<float>(segment) / RoundSegments;
}

void AddBox(std::vector<Triangle>& out) {
    // Each face: its normal n and two edge directions u, v with u × v = n.
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    const std::array<std::array<glm::vec3, 3>, 6> faces{
        {{x, y, z}, {-x, z, y}, {y, z, x}, {-y, x, z}, {z, x, y}, {-z, y, x}}};
    for (const auto& [n, u, v] : faces) {
        const glm::vec3 centre = n * 0.5f;
        const glm::vec3 du = u * 0.5f, dv = v * 0.5f;
        AddQuad(out, centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv);
    }
}

void AddDisc(std::vector<Triangle>& out, float height, bool facingUp) {
    const glm::vec3 centre{0, height, 0};
    for (int i = 0; i < RoundSegments; ++i) {
        const glm::vec3 a = Ring(SegmentAngle(i), 0.5f, height), b = Ring(SegmentAngle(i + 1), 0.5f, height);
        out.push_back(facingUp ? Triangle{centre, b, a} : Triangle{centre, a, b});
    }
}

void AddCylinder(std::vector<Triangle>& out) {
    for (int i = 0; i < RoundSegments; ++i) {
        const float from = SegmentAngle(i), to = SegmentAngle(i + 1);
        AddQuad(out, Ring(from, 0.5f, -0.5f), Ring(from, 0.5f, 0.5f), Ring(to, 0.5f, 0.5f),
                Ring(to, 0.5f, -0.5f));
    }
    AddDisc(out, 0.5f, true);
    AddDisc(out, -0.5f, false);
}

void AddCone(std::vector<Triangle>& out) {
    const glm::vec3 tip{0, 0.5f, 0};
    for (int i = 0; i < RoundSegments; ++i) {
        out.push_back({Ring(SegmentAngle(i), 0.5f, -0.5f), tip, Ring(SegmentAngle(i + 1), 0.5f, -0.5f)});
    }
    AddDisc(out, -0.5f, false);
}

void AddSphere(std::vector<Triangle>& out) {
    auto point = [](int ring, int segment) {
        const float polar = glm::pi<float>() * static_cast<float>(ring) / SphereRings;
        return Ring(SegmentAngle(segment), 0.5f * std::sin(polar), 0.5f * std::cos(polar));
    };
    for (int ring = 0; ring < SphereRings; ++ring) {
        for (int segment = 0; segment < RoundSegments; ++segment) {
            const glm::vec3 upperFrom = point(ring, segment), upperTo = point(ring, segment + 1);
            const glm::vec3 lowerFrom = point(ring + 1, segment), lowerTo = point(ring + 1, segment + 1);
            // The rows at the poles close into single triangles.
            if (ring != 0) {
                out.push_back({lowerFrom, upperFrom, upperTo});
            }
            if (ring != SphereRings - 1) {
                out.push_back({lowerFrom, upperTo, lowerTo});
            }
        }
    }
}

void AddPlane(std::vector<Triangle>& out) {
    AddQuad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
}

std::vector<Triangle> UnitShape(PrimitiveShape shape) {
    std::vector<Triangle> triangles;
    switch (shape) {
    case PrimitiveShape::Box:
        AddBox(triangles);
        break;
    case PrimitiveShape::Cylinder:
        AddCylinder(triangles);
        break;
    case PrimitiveShape::Cone:
        AddCone(triangles);
        break;
    case PrimitiveShape::Sphere:
        AddSphere(triangles);
        break;
    case PrimitiveShape::Plane:
        AddPlane(triangles);
        break;
    }
    return triangles;
}

const std::vector<Triangle>& CachedUnitShape(PrimitiveShape shape) {
    static const std::array<std::vector<Triangle>, 5> shapes{
        UnitShape(PrimitiveShape::Box), UnitShape(PrimitiveShape::Cylinder), UnitShape(PrimitiveShape::Cone),
        UnitShape(PrimitiveShape::Sphere), UnitShape(PrimitiveShape::Plane)};
    return shapes[static_cast<std::size_t>(shape)];
}

} // namespace

std::vector<MeshVertex> BuildModelMesh(const Model& model) {
    std::vector<MeshVertex> vertices;
    for (const ModelPart& part : model.Parts()) {
        const glm::mat4 transform = part.Transform();
        // A mirroring size turns the winding inside out; swapping two corners turns it back.
        const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
        for (Triangle corners : CachedUnitShape(part.Shape)) {
            for (glm::vec3& corner : corners) {
                corner = glm::vec3(transform * glm::vec4(corner, 1.0f));
            }
            if (mirrored) {
                std::swap(corners[1], corners[2]);
            }
            const glm::vec3 cross = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            const float area = glm::length(cross);
            if (area < 1e-12f) {
                continue; // squashed flat by a zero size
            }
            for (const glm::vec3& corner : corners) {
                vertices.push_back({corner, cross / area, part.Colour, part.Emission});
            }
        }
    }
    return vertices;
}

} // namespace engine::render
