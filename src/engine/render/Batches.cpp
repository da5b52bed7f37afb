#include "engine/render/Batches.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <glm/matrix.hpp>

namespace engine::render {

std::size_t BatchList::KeyHash::operator()(const Key& key) const {
    const std::hash<const void*> hash;
    return hash(key.Mesh) ^ (hash(key.Surface) * 31u);
}

std::size_t BatchList::InstanceCount() const {
    std::size_t count = 0;
    for (const Batch& batch : m_Batches) {
        count += batch.Instances.size();
    }
    return count;
}

void BatchList::Collect(const std::vector<MeshRenderer*>& renderers) {
    for (Batch& batch : m_Batches) {
        batch.Instances.clear();
    }
    for (const MeshRenderer* renderer : renderers) {
        const auto& model = renderer->GetModel();
        if (!model || model->Parts().empty()) {
            continue;
        }
        const auto& material = renderer->SharedMaterial();
        auto [slot, added] = m_Index.try_emplace(Key{model.get(), material.get()}, m_Batches.size());
        if (added) {
            m_Batches.push_back(Batch{model, material, {}});
        }
        const glm::mat4 transform = renderer->Owner()->LocalToWorld();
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
            m_Batches[i] = std::move(m_Batches.back());
            m_Batches.pop_back();
            dropped = true;
        } else {
            ++i;
        }
    }
    if (dropped) {
        m_Index.clear();
        for (std::size_t i = 0; i < m_Batches.size(); ++i) {
            m_Index.emplace(Key{m_Batches[i].Mesh.get(), m_Batches[i].Surface.get()}, i);
        }
    }
}

} // namespace engine::render
