#pragma once

namespace engine {

// Makes the movers known to prefabs: "PathMover" (vehicles on waypoints) and "NavAgent" (walkers
// on the nav mesh). Both are set up by their owners in code, so prefabs give them no fields.
void RegisterMovementComponents();

} // namespace engine
