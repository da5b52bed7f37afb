#pragma once

#include "data/GameDefine.h"
#include "engine/Component.h"
#include "engine/Json.h"
#include "engine/nav/NavGeometry.h"

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AirportModuleController;

namespace engine {
class BoxCollider;
class NavMesh;
class NavSystem;
} // namespace engine

// The walkable map of the airport: at scene start it starts every facility module (power plant
// first, the airport itself last) and then builds the passengers' nav mesh; whenever a module's
// models change ("UpdateAstarPath") it rebuilds the mesh inside that module's boxes.
//
// The mesh is made from the live box colliders of the scene: those on objects tagged "Walkable" are
// floors, those tagged "Obstacle" stand in the way. The map uses the running navigation, or runs
// its own for as long as it lives when there is none.
//
// Prefab fields: "m_PowerModule", "m_SmokingModule", "m_RestaurantModule", "m_SupermarketModule",
// "m_VipLoungeModule", "m_ToiletModule", "m_TicketModule", "m_SquareModule", "m_WaitingModule",
// "m_CheckModule", "m_AirportModule" (object paths of the module controllers) and "m_BoxBounds":
// [{"Module": 2, "Bounds": [object paths of box colliders covering the module's walkable area]}].
class GameMap : public engine::Component {
public:
    static constexpr std::string_view WalkableTag = "Walkable";
    static constexpr std::string_view ObstacleTag = "Obstacle";

    struct AstarBounds {
        GameDefine::AirportModule Module = GameDefine::AirportModule::NullModule;
        std::vector<std::string> BoundPaths;
        std::vector<engine::BoxCollider*> Bounds;
    };

    GameMap();
    ~GameMap() override;

    void Configure(const engine::Json& fields);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The floors and obstacles of the scene as they are now.
    static engine::NavGeometry CollectGeometry();
    // The world-space box around a collider.
    static engine::NavBox WorldBox(const engine::BoxCollider& collider);

    engine::NavMesh* Mesh() const;
    // The controller of a module, or null when none is configured.
    AirportModuleController* Controller(GameDefine::AirportModule module) const;

    void OnUpdateAstarPath(const std::any& arg);

private:
    static constexpr std::size_t ModuleCount = 11;

    std::array<std::string, ModuleCount> m_ModulePaths;
    std::array<AirportModuleController*, ModuleCount> m_Modules{};
    std::vector<AstarBounds> m_BoxBounds;
    std::unique_ptr<engine::NavSystem> m_OwnNavigation;
};
