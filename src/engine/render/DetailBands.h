#pragma once

#include "engine/Model.h"

#include <cstddef>
#include <vector>

namespace engine::render {

// The scales (pixels on screen per unit of a model) at which any of its round parts changes its
// facets cut the range of scales into bands. Within a band the model's mesh stays the same, so
// one mesh per band serves every size the model is drawn at.
class DetailBands {
public:
    explicit DetailBands(const Model& model);

    // Bands are numbered from the smallest scale up; the last one has no top.
    std::size_t BandFor(float pixelsPerUnit) const;
    // The scale to build a band's mesh at: its top (infinite for the last band).
    float ScaleOf(std::size_t band) const;
    std::size_t Count() const { return m_Tops.size() + 1; }

private:
    std::vector<float> m_Tops; // rising, each the largest scale of its band
};

} // namespace engine::render
