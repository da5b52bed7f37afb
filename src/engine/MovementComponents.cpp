/*
 * Registers the two mover classes under the type names by which Build in Prefab.cpp finds
 * factories.
 */
#include "engine/MovementComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/PathMover.h"
#include "engine/nav/NavAgent.h"

namespace engine {

void RegisterMovementComponents() {
    ComponentRegistry::Register<PathMover>("PathMover");
    ComponentRegistry::Register<NavAgent>("NavAgent");
}

} // namespace engine
