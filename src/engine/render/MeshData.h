#pragma once

#include "engine/Model.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace engine::render {

// One corner of a flat-shaded triangle, as the lit shader reads it.
struct MeshVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec4 Colour;
    glm::vec3 Emission;
};

// Facets around the round primitives: few enough to read as low-poly, enough to read as round.
constexpr int RoundSegments = 12;
constexpr int SphereRings = 8;

// The triangles of a model in its own space: three vertices each, wound counter-clockwise seen
// from outside, every face with its own normal (the faceted low-poly look).
std::vector<MeshVertex> BuildModelMesh(const Model& model);

} // namespace engine::render
