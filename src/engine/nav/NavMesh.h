#pragma once

#include "engine/nav/NavGeometry.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
typedef unsigned int dtPolyRef;

namespace engine {

struct NavMeshSettings {
    // Resolution of the walkable grid. Finer cells hug obstacles more closely but cost build
    // time. Smaller tiles make a facility's rebuild cheaper, larger ones make long paths cheaper;
    // 0.3 with 40-cell (12-unit) tiles keeps both well inside the frame budget.
    float CellSize = 0.3f;
    float CellHeight = 0.1f;
    int TileCells = 40;
    // The walker the mesh is made for: it keeps AgentRadius away from obstacles and edges, needs
    // AgentHeight of headroom and steps up at most AgentClimb.
    float AgentRadius = 0.3f;
    float AgentHeight = 1.8f;
    float AgentClimb = 0.3f;
    // How far around a point queries look for the mesh (half sizes of a box).
    glm::vec3 SearchExtents{2.0f, 2.0f, 2.0f};
};

enum class PathStatus { Found, StartOffMesh, EndOffMesh, Unreachable };

// A tiled Detour navigation mesh built with Recast from walkable floor boxes minus obstacle boxes.
// Build makes every tile; RebuildTiles remakes only the tiles a changed facility can affect.
// Queries run on the main thread (the query object keeps its search nodes between calls).
class NavMesh {
public:
    explicit NavMesh(NavMeshSettings settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds the whole mesh over the area of the floors. False (and a log line) when there is
    // nothing to walk on or Recast/Detour fail; the previous mesh is gone either way.
    bool Build(const NavGeometry& geometry);
    // Rebuilds, from the current geometry, the tiles whose walkable area `box` can change.
    // Returns how many tiles were rebuilt. Floors beyond the area of the full build are ignored.
    int RebuildTiles(const NavGeometry& geometry, const NavBox& box);

    bool IsBuilt() const { return m_Mesh != nullptr; }
    const NavMeshSettings& Settings() const { return m_Settings; }
    // Tiles that hold walkable polygons.
    int TileCount() const;

    // The closest point on the mesh within the search extents, if any.
    std::optional<glm::vec3> NearestPoint(const glm::vec3& point) const;
    // The corners of the shortest way from `start` to `end` (both snapped onto the mesh), the
    // snapped start first and the snapped end last. `corners` is cleared unless Found.
    PathStatus FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& corners) const;

private:
    struct TileGrid {
        glm::vec3 Origin{0.0f};
        float Height = 0.0f;
        int Columns = 0;
        int Rows = 0;
    };
    bool BuildTile(const NavGeometry& geometry, int column, int row);
    dtPolyRef NearestPoly(const glm::vec3& point, glm::vec3& onMesh) const;

    static constexpr int MaxPathPolys = 2048;
    static constexpr int MaxCorners = 512;

    NavMeshSettings m_Settings;
    TileGrid m_Grid;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> m_Mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> m_Query;
    std::unique_ptr<dtQueryFilter> m_Filter;
    // Search buffers reused by every query.
    mutable std::array<dtPolyRef, MaxPathPolys> m_Polys{};
    mutable std::array<float, MaxCorners * 3> m_Corners{};
};

} // namespace engine
