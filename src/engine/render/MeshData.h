#pragma once

#include "engine/Model.h"

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <vector>

namespace engine::render {

// One corner of a flat-shaded triangle, as the lit shader reads it.
struct MeshVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec4 Colour;
    glm::vec3 Emission;
};

// Facets around a round primitive: `Segments` around its axis, `Rings` from pole to pole of a
// sphere.
struct Facets {
    int Segments;
    int Rings;
};

// The facets a round part may get, coarsest first. The last, up close: few enough to read as
// low-poly, enough to read as round. A part drawn small looks the same with fewer, as long as its
// outline strays at most FacetTolerancePixels from the true curve.
constexpr std::array<Facets, 3> FacetSteps{{{4, 2}, {6, 4}, {12, 8}}};
constexpr float FacetTolerancePixels = 0.5f;

// The most pixels one unit of the model may cover on screen for `part` to be drawn with
// `facets`; infinite for the finest step and for parts that are not round.
float LargestScaleFor(const ModelPart& part, Facets facets);
// The coarsest step that suits `part` drawn at `pixelsPerUnit`.
Facets FacetsFor(const ModelPart& part, float pixelsPerUnit);

// The triangles of a model in its own space, drawn at `pixelsPerUnit` (by default as close as
// can be): three vertices each, wound counter-clockwise seen from outside, every face with its
// own normal (the faceted low-poly look).
std::vector<MeshVertex> BuildModelMesh(const Model& model,
                                       float pixelsPerUnit = std::numeric_limits<float>::infinity());

} // namespace engine::render
