/*
 * Splits the range of on-screen scales at the points where a part of the model switches facets.
 * The constructor gathers these limits in rising order, BandFor finds the band of a scale, and
 * ScaleOf gives the scale that stands for the band.
 */
#include "engine/render/DetailBands.h"

#include "engine/render/MeshData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::render {

DetailBands::DetailBands(const Model& model) {
    for (const ModelPart& part : model.Parts()) {
        for (const Facets& facets : FacetSteps) {
            // An infinite limit marks no switch and is left out; the last band covers it.
            if (const float top = LargestScaleFor(part, facets); std::isfinite(top)) {
                m_Tops.push_back(top);
            }
        }
    }
    std::sort(m_Tops.begin(), m_Tops.end());
    // Parts often share limits, and duplicates would make bands that no scale falls into. unique
    // only removes neighbours, hence the sort before it.
    m_Tops.erase(std::unique(m_Tops.begin(), m_Tops.end()), m_Tops.end());
}

std::size_t DetailBands::BandFor(float pixelsPerUnit) const {
    // A top belongs to its own band: with tops 10 and 40, scale 10 gives band 0, 25 gives band 1
    // and 50 gives band 2, whose scale is infinite.
    return static_cast<std::size_t>(std::lower_bound(m_Tops.begin(), m_Tops.end(), pixelsPerUnit) -
                                    m_Tops.begin());
}

float DetailBands::ScaleOf(std::size_t band) const {
    return band < m_Tops.size() ? m_Tops[band] : std::numeric_limits<float>::infinity();
}

} // namespace engine::render
