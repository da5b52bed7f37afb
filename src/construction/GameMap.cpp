/*
 * Starts the airport's module controllers and keeps the navigation mesh in step with the scene's
 * box colliders. Configure stores object paths, Awake turns them into controllers and colliders,
 * and Start initialises the controllers before the first full build. After that, an update event
 * naming a module rebuilds only the tiles inside that module's boxes. Full and partial builds both
 * take their input from CollectGeometry, so they agree on what counts as floor or obstacle.
 */
#include "construction/GameMap.h"

#include "construction/AirportModuleController.h"
#include "construction/ConfigFields.h"
#include "core/EventManager.h"
#include "engine/ConfiguredObjects.h"
#include "engine/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Bounds.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace {

// The configured names of the module controllers, in module order (which is also the start order).
constexpr std::array<std::string_view, 11> ModuleFields{
    "m_PowerModule",     "m_SmokingModule", "m_RestaurantModule", "m_SupermarketModule",
    "m_VipLoungeModule", "m_ToiletModule",  "m_TicketModule",     "m_SquareModule",
    "m_WaitingModule",   "m_CheckModule",   "m_AirportModule",
};

} // namespace

// Defined here rather than in the header because m_OwnNavigation is a unique_ptr to a type the
// header only forward-declares; destroying it needs the full NavSystem definition.
GameMap::GameMap() = default;
GameMap::~GameMap() = default;

void GameMap::Configure(const engine::Json& fields) {
    const std::string context = engine::Concat("GameMap on ", Owner()->Name());
    // Names, paths and controllers are matched by position, and Controller later uses the module's
    // number as that same index. Reordering ModuleFields would therefore hand out the wrong
    // controllers as well as change the start order.
    for (std::size_t i = 0; i < ModuleCount; ++i) {
        engine::ui::fields::Read(fields, ModuleFields[i], m_ModulePaths[i]);
    }
    auto list = fields.find("m_BoxBounds");
    if (list == fields.end()) {
        return;
    }
    if (!list->is_array()) {
        engine::LogWarning(context + ": m_BoxBounds is not a list; no module rebuilds its walkable area");
        return;
    }
    for (const engine::Json& entry : *list) {
        AstarBounds bounds;
        // An entry without a readable module keeps NullModule but is still stored, along with its
        // paths.
        construction::ReadModule(entry, "Module", bounds.Module, context);
        engine::ui::fields::Read(entry, "Bounds", bounds.BoundPaths);
        m_BoxBounds.push_back(std::move(bounds));
    }
}

void GameMap::Awake() {
    for (std::size_t i = 0; i < ModuleCount; ++i) {
        if (auto* object = engine::ObjectAt(*Owner(), m_ModulePaths[i], "GameMap")) {
            m_Modules[i] = object->GetComponent<AirportModuleController>();
        }
    }
    for (AstarBounds& bounds : m_BoxBounds) {
        for (engine::GameObject* object :
             construction::ResolvePaths(*Owner(), bounds.BoundPaths, "GameMap")) {
            if (auto* collider = object->GetComponent<engine::BoxCollider>()) {
                bounds.Bounds.push_back(collider);
            } else {
                engine::LogWarning(engine::Concat("GameMap: ", object->Name(), " has no box collider"));
            }
        }
    }
    // A navigation system is created only when none is running. m_OwnNavigation stays null
    // otherwise, so the reset in OnDestroy leaves a borrowed system untouched.
    if (engine::NavSystem::Current() == nullptr) {
        m_OwnNavigation = std::make_unique<engine::NavSystem>();
    }
    EventManager::Add(GameDefine::UpdateAstarPathEvent, this, &GameMap::OnUpdateAstarPath);
}

void GameMap::OnDestroy() {
    EventManager::Remove(GameDefine::UpdateAstarPathEvent, this, &GameMap::OnUpdateAstarPath);
    m_OwnNavigation.reset();
}

void GameMap::Start() {
    // Controllers are initialised before the mesh is built, so that colliders they add or change
    // in Init are part of the first build. Slots with no controller are skipped.
    for (AirportModuleController* controller : m_Modules) {
        if (controller != nullptr) {
            controller->Init();
        }
    }
    if (engine::NavMesh* mesh = Mesh()) {
        mesh->Build(CollectGeometry());
    }
}

engine::NavMesh* GameMap::Mesh() const {
    engine::NavSystem* navigation = engine::NavSystem::Current();
    return navigation ? &navigation->Mesh() : nullptr;
}

AirportModuleController* GameMap::Controller(GameDefine::AirportModule module) const {
    // A negative module number turns into a very large unsigned index, so the single upper check
    // below rejects it too.
    const auto index = static_cast<std::size_t>(ToInt(module));
    return index < ModuleCount ? m_Modules[index] : nullptr;
}

engine::NavBox GameMap::WorldBox(const engine::BoxCollider& collider) {
    engine::Bounds local;
    // The two opposite corners span the box in the collider's own space: centre (1, 0, 0) with
    // size (2, 2, 2) gives (0, -1, -1) to (2, 1, 1). The owner's transform then carries that box
    // into the world, where the result is aligned to the world axes, so a rotated collider gets a
    // box larger than itself.
    local.Encapsulate(collider.Center() - collider.Size() * 0.5f);
    local.Encapsulate(collider.Center() + collider.Size() * 0.5f);
    engine::Bounds world;
    world.Encapsulate(local, collider.Owner()->LocalToWorld());
    return {world.Min, world.Max};
}

engine::NavGeometry GameMap::CollectGeometry() {
    engine::NavGeometry geometry;
    // Colliders with neither tag are ignored, so a new model affects walking only once its object
    // is tagged.
    for (const engine::BoxCollider* collider : engine::BoxCollider::All()) {
        const std::string& tag = collider->Owner()->Tag();
        if (tag == WalkableTag) {
            geometry.Floors.push_back(WorldBox(*collider));
        } else if (tag == ObstacleTag) {
            geometry.Obstacles.push_back(WorldBox(*collider));
        }
    }
    return geometry;
}

void GameMap::OnUpdateAstarPath(const std::any& arg) {
    const auto module = construction::ModuleOf(arg);
    engine::NavMesh* mesh = Mesh();
    // Before the first full build there is nothing to rebuild: that build takes every change in.
    if (!module || mesh == nullptr || !mesh->IsBuilt()) {
        return;
    }
    // The first entry for the module wins; a second entry with the same module would not be
    // reached. A module with no entry rebuilds nothing.
    auto bounds = std::find_if(m_BoxBounds.begin(), m_BoxBounds.end(),
                               [&](const AstarBounds& entry) { return entry.Module == *module; });
    if (bounds == m_BoxBounds.end()) {
        return;
    }
    // Gathered once from the whole scene and reused for each box, since colliders of neighbouring
    // modules can reach into the rebuilt tiles as well.
    const engine::NavGeometry geometry = CollectGeometry();
    for (const engine::BoxCollider* collider : bounds->Bounds) {
        mesh->RebuildTiles(geometry, WorldBox(*collider));
    }
}
