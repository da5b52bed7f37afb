/*
 * Groups renderers by model, material and detail scale, so that each group can be drawn as one set
 * of instances. Collect empties the instance lists of the last call, refills them through an index
 * from key to list position, then has DropEmptyBatches remove what stayed empty. The index stores
 * positions in the batch list, so the two must change together.
 */
#include "engine/render/Batches.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine::render {

std::size_t BatchList::KeyHash::operator()(const Key& key) const {
    const std::hash<const void*> hash;
    return hash(key.Mesh) ^ (hash(key.Surface) * 31u) ^ (std::hash<float>()(key.DetailScale) * 131u);
}

float BatchList::DetailScaleFor(const std::shared_ptr<const Model>& model, float pixelsPerUnit) {
    auto found = m_Bands.find(model.get());
    // A model's bands are worked out the first time it is seen and reused on later frames.
    if (found == m_Bands.end()) {
        found = m_Bands.emplace(model.get(), ModelBands{model, DetailBands(*model)}).first;
    }
    const DetailBands& bands = found->second.Bands;
    // Every scale within a band comes back as the same float, its top, so the result can be part
    // of a key that is compared exactly.
    return bands.ScaleOf(bands.BandFor(pixelsPerUnit));
}

std::size_t BatchList::InstanceCount() const {
    std::size_t count = 0;
    for (const Batch& batch : m_Batches) {
        count += batch.Instances.size();
    }
    return count;
}

void BatchList::Collect(const std::vector<MeshRenderer*>& renderers, float pixelsPerWorldUnit) {
    for (Batch& batch : m_Batches) {
        batch.Instances.clear();
    }
    for (const MeshRenderer* renderer : renderers) {
        const auto& model = renderer->GetModel();
        if (!model || model->Parts().empty()) {
            continue;
        }
        const auto& material = renderer->SharedMaterial();
        const glm::mat4 transform = renderer->Owner()->LocalToWorld();
        // The longest axis of the object's scale: round parts are never faceted for less.
        const float stretch =
            std::max({glm::length(glm::vec3(transform[0])), glm::length(glm::vec3(transform[1])),
                      glm::length(glm::vec3(transform[2]))});
        // With axes scaled 1, 3 and 2 at 20 pixels per world unit, the band is picked for 60
        // pixels per model unit.
        const float detailScale = DetailScaleFor(model, pixelsPerWorldUnit * stretch);
        // A new key gets the list size before the push as its position, so the push must follow at
        // once.
        auto [slot, added] =
            m_Index.try_emplace(Key{model.get(), material.get(), detailScale}, m_Batches.size());
        if (added) {
            m_Batches.push_back(Batch{model, material, detailScale, {}});
        }
        m_Batches[slot->second].Instances.push_back(
            {transform, glm::transpose(glm::inverse(glm::mat3(transform))),
             renderer->Colour() * renderer->BlockColour(),
             material->EmissionEnabled ? renderer->BlockEmission() : glm::vec3(0.0f)});
    }
    DropEmptyBatches();
}

void BatchList::DropEmptyBatches() {
    // A batch left empty (its material was swapped away, its renderers hidden) goes, which
    // only costs something on the frames where that happens.
    bool dropped = false;
    for (std::size_t i = 0; i < m_Batches.size();) {
        if (m_Batches[i].Instances.empty()) {
            // The last batch fills the gap, and i stays put so that the moved batch is checked
            // too.
            m_Batches[i] = std::move(m_Batches.back());
            m_Batches.pop_back();
            dropped = true;
        } else {
            ++i;
        }
    }
    if (dropped) {
        // Filling gaps changes positions, and a dropped batch no longer keeps its material alive
        // for the raw pointer in its key, so the index is rebuilt from the batches that remain.
        m_Index.clear();
        for (std::size_t i = 0; i < m_Batches.size(); ++i) {
            m_Index.emplace(
                Key{m_Batches[i].Mesh.get(), m_Batches[i].Surface.get(), m_Batches[i].DetailScale}, i);
        }
    }
}

} // namespace engine::render
