#pragma once

namespace engine {

// Makes MeshRenderer, BoxCollider, Camera, Light and TextMesh3D known to prefabs by their class
// names. Safe to call more than once; Prefab::Instantiate calls it.
void RegisterRenderComponents();

} // namespace engine
