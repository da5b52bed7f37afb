#include "engine/nav/NavMesh.h"

#include "engine/Log.h"
#include "engine/nav/NavTileBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Detour's 32-bit polygon references leave 22 bits for the tile and the polygon within it.
constexpr int TileAndPolyBits = 22;
// Search nodes of the path query: enough for any corridor across the airport.
constexpr int QueryNodes = 4096;
// Walking is charged at 0.8 per unit while the search still estimates what is left at 1 per unit.
// That weighted A* looks at a fifth of the polygons of a plain one across the airport, and after
// string pulling its paths are within about a percent of the shortest.
constexpr float WalkCostPerUnit = 0.8f;

float TileSize(const NavMeshSettings& settings) {
    return static_cast<float>(settings.TileCells) * settings.CellSize;
}

// Boxes turned inside out are left out; say so, as a scene that makes them has a fault.
void WarnAboutInsideOutBoxes(const NavGeometry& geometry) {
    const auto inverted = [](const std::vector<NavBox>& boxes) {
        return std::count_if(boxes.begin(), boxes.end(), [](const NavBox& box) { return box.InsideOut(); });
    };
    const auto floors = inverted(geometry.Floors);
    const auto obstacles = inverted(geometry.Obstacles);
    if (floors + obstacles > 0) {
        LogWarning(Concat("nav mesh: ignored ", floors, " floor and ", obstacles,
                          " obstacle boxes whose minimum lies above their maximum"));
    }
}

} // namespace

NavMesh::NavMesh(NavMeshSettings settings)
    : m_Settings(settings), m_Mesh(nullptr, dtFreeNavMesh), m_Query(nullptr, dtFreeNavMeshQuery),
      m_Filter(std::make_unique<dtQueryFilter>()) {
    m_Filter->setAreaCost(RC_WALKABLE_AREA, WalkCostPerUnit);
}

NavMesh::~NavMesh() = default;

bool NavMesh::Build(const NavGeometry& geometry) {
    m_Query.reset();
    m_Mesh.reset();
    WarnAboutInsideOutBoxes(geometry);
    std::optional<NavBox> area;
    for (const NavBox& floor : geometry.Floors) {
        if (!floor.InsideOut()) {
            area = area ? NavBox{glm::min(area->Min, floor.Min), glm::max(area->Max, floor.Max)} : floor;
        }
    }
    if (!area) {
        LogWarning("nav mesh: no floors to build on");
        return false;
    }
    // Obstacles count for the height range only: they never widen the walkable area.
    float top = area->Max.y;
    for (const NavBox& obstacle : geometry.Obstacles) {
        top = std::max(top, obstacle.Max.y);
    }
    const float tileSize = TileSize(m_Settings);
    m_Grid.Origin = area->Min;
    m_Grid.Height = top - area->Min.y + m_Settings.AgentHeight;
    m_Grid.Columns = std::max(1, static_cast<int>(std::ceil((area->Max.x - area->Min.x) / tileSize)));
    m_Grid.Rows = std::max(1, static_cast<int>(std::ceil((area->Max.z - area->Min.z) / tileSize)));

    const auto tiles = static_cast<unsigned>(m_Grid.Columns * m_Grid.Rows);
    const int tileBits = std::bit_width(std::bit_ceil(tiles)) - 1;
    if (tileBits > TileAndPolyBits - 8) {
        LogError(Concat("nav mesh: ", tiles, " tiles are too many; raise the tile size"));
        return false;
    }
    dtNavMeshParams params{};
    params.orig[0] = m_Grid.Origin.x;
    params.orig[1] = m_Grid.Origin.y;
    params.orig[2] = m_Grid.Origin.z;
    params.tileWidth = tileSize;
    params.tileHeight = tileSize;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (TileAndPolyBits - tileBits);

    decltype(m_Mesh) mesh(dtAllocNavMesh(), dtFreeNavMesh);
    decltype(m_Query) query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    if (!mesh || dtStatusFailed(mesh->init(&params)) || !query ||
        dtStatusFailed(query->init(mesh.get(), QueryNodes))) {
        LogError("nav mesh: Detour could not be set up");
        return false;
    }
    m_Mesh = std::move(mesh);
    m_Query = std::move(query);
    for (int row = 0; row < m_Grid.Rows; ++row) {
        for (int column = 0; column < m_Grid.Columns; ++column) {
            BuildTile(geometry, column, row);
        }
    }
    return true;
}

int NavMesh::RebuildTiles(const NavGeometry& geometry, const NavBox& box) {
    if (!IsBuilt()) {
        LogWarning("nav mesh: tiles rebuilt before the mesh was built");
        return 0;
    }
    WarnAboutInsideOutBoxes(geometry);
    // A tile is built from its border cells too, so a change that near it reaches it.
    const float reach = static_cast<float>(NavTileBorderCells(m_Settings) + 1) * m_Settings.CellSize;
    const float tileSize = TileSize(m_Settings);
    const auto tileOf = [&](float world, float origin) {
        return static_cast<int>(std::floor((world - origin) / tileSize));
    };
    const int firstColumn = std::max(tileOf(box.Min.x - reach, m_Grid.Origin.x), 0);
    const int lastColumn = std::min(tileOf(box.Max.x + reach, m_Grid.Origin.x), m_Grid.Columns - 1);
    const int firstRow = std::max(tileOf(box.Min.z - reach, m_Grid.Origin.z), 0);
    const int lastRow = std::min(tileOf(box.Max.z + reach, m_Grid.Origin.z), m_Grid.Rows - 1);
    int rebuilt = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            BuildTile(geometry, column, row);
            ++rebuilt;
        }
    }
    return rebuilt;
}

bool NavMesh::BuildTile(const NavGeometry& geometry, int column, int row) {
    if (const dtTileRef old = m_Mesh->getTileRefAt(column, row, 0); old != 0) {
        m_Mesh->removeTile(old, nullptr, nullptr);
    }
    NavTileData tile = BuildNavTile(geometry, m_Settings, {m_Grid.Origin, m_Grid.Height, column, row});
    if (!tile.Bytes) {
        return false;
    }
    if (dtStatusFailed(m_Mesh->addTile(tile.Bytes.get(), tile.Size, DT_TILE_FREE_DATA, 0, nullptr))) {
        LogError(Concat("nav mesh: Detour refused tile ", column, ",", row));
        return false;
    }
    tile.Bytes.release(); // the mesh frees it with the tile
    return true;
}

int NavMesh::TileCount() const {
    if (!IsBuilt()) {
        return 0;
    }
    const dtNavMesh& mesh = *m_Mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        if (const dtMeshTile* tile = mesh.getTile(i); tile->header != nullptr) {
            ++count;
        }
    }
    return count;
}

dtPolyRef NavMesh::NearestPoly(const glm::vec3& point, glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    if (IsBuilt()) {
        m_Query->findNearestPoly(&point.x, &m_Settings.SearchExtents.x, m_Filter.get(), &ref, &onMesh.x);
    }
    return ref;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& point) const {
    glm::vec3 onMesh{0.0f};
    if (NearestPoly(point, onMesh) == 0) {
        return std::nullopt;
    }
    return onMesh;
}

PathStatus NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end,
                             std::vector<glm::vec3>& corners) const {
    corners.clear();
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    const dtPolyRef startRef = NearestPoly(start, from);
    if (startRef == 0) {
        return PathStatus::StartOffMesh;
    }
    const dtPolyRef endRef = NearestPoly(end, to);
    if (endRef == 0) {
        return PathStatus::EndOffMesh;
    }
    int polyCount = 0;
    m_Query->findPath(startRef, endRef, &from.x, &to.x, m_Filter.get(), m_Polys.data(), &polyCount,
                      MaxPathPolys);
    // Detour answers an unreachable end with the way to the closest place it could reach; for a
    // walker that is no path. (A corridor longer than the buffer would end early the same way,
    // but the buffer is far larger than any airport needs.)
    if (polyCount == 0 || m_Polys[static_cast<std::size_t>(polyCount - 1)] != endRef) {
        return PathStatus::Unreachable;
    }
    int cornerCount = 0;
    m_Query->findStraightPath(&from.x, &to.x, m_Polys.data(), polyCount, m_Corners.data(), nullptr, nullptr,
                              &cornerCount, MaxCorners);
    corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* corner = &m_Corners[static_cast<std::size_t>(i) * 3];
        corners.emplace_back(corner[0], corner[1], corner[2]);
    }
    return PathStatus::Found;
}

} // namespace engine
