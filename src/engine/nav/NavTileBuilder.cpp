#include "engine/nav/NavTileBuilder.h"

#include "engine/Log.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Recast reports through its context; only problems are worth a log line.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        if (category == RC_LOG_ERROR) {
            LogError(Concat("nav mesh: ", message));
        } else if (category == RC_LOG_WARNING) {
            LogWarning(Concat("nav mesh: ", message));
        }
    }
};

struct FreeHeightfield {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct FreeCompactHeightfield {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct FreeContours {
    void operator()(rcContourSet* contours) const { rcFreeContourSet(contours); }
};
struct FreePolyMesh {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};

// The whole-cell sizes Recast works in.
struct CellConfig {
    int WalkableHeight;
    int WalkableClimb;
    int WalkableRadius;
    int Border;
    int FieldSize; // cells per side of a tile's field, border included
};

CellConfig CellsFor(const NavMeshSettings& settings) {
    CellConfig cells{};
    cells.WalkableHeight = static_cast<int>(std::ceil(settings.AgentHeight / settings.CellHeight));
    cells.WalkableClimb = static_cast<int>(std::floor(settings.AgentClimb / settings.CellHeight));
    cells.WalkableRadius = static_cast<int>(std::ceil(settings.AgentRadius / settings.CellSize));
    // Three cells more than the erosion so regions and contours at the tile's edge see their
    // neighbourhood and match the next tile.
    cells.Border = cells.WalkableRadius + 3;
    cells.FieldSize = settings.TileCells + 2 * cells.Border;
    return cells;
}

// A range of cells of the tile's field, inclusive, clipped to the field.
struct CellRange {
    int First;
    int Last;
    bool Empty() const { return First > Last; }
};

class SpanWriter {
public:
    SpanWriter(rcContext& context, rcHeightfield& field)
        : m_Context(context), m_Field(field), m_FieldMin(field.bmin[0], field.bmin[1], field.bmin[2]) {}

    // A floor fills the cells whose centre it covers; its top is the walkable surface.
    bool AddFloor(const NavBox& box) {
        const CellRange xs = CentreCells(box.Min.x, box.Max.x, m_FieldMin.x, m_Field.width);
        const CellRange zs = CentreCells(box.Min.z, box.Max.z, m_FieldMin.z, m_Field.height);
        const auto nearest = [](float v) { return std::round(v); };
        const int bottom = HeightCell(box.Min.y, nearest);
        const int top = std::max(HeightCell(box.Max.y, nearest), bottom + 1);
        return Fill(xs, zs, bottom, top, RC_WALKABLE_AREA);
    }
    // An obstacle blocks every cell it touches, so thin walls stay closed.
    bool AddObstacle(const NavBox& box) {
        const CellRange xs = TouchedCells(box.Min.x, box.Max.x, m_FieldMin.x, m_Field.width);
        const CellRange zs = TouchedCells(box.Min.z, box.Max.z, m_FieldMin.z, m_Field.height);
        const int bottom = HeightCell(box.Min.y, [](float v) { return std::floor(v); });
        const int top = std::max(HeightCell(box.Max.y, [](float v) { return std::ceil(v); }), bottom + 1);
        return Fill(xs, zs, bottom, top, RC_NULL_AREA);
    }

private:
    CellRange CentreCells(float min, float max, float origin, int count) const {
        const int first = static_cast<int>(std::ceil((min - origin) / m_Field.cs - 0.5f));
        const int last = static_cast<int>(std::floor((max - origin) / m_Field.cs - 0.5f));
        return {std::max(first, 0), std::min(last, count - 1)};
    }
    CellRange TouchedCells(float min, float max, float origin, int count) const {
        const int first = static_cast<int>(std::floor((min - origin) / m_Field.cs));
        const int last = static_cast<int>(std::ceil((max - origin) / m_Field.cs)) - 1;
        return {std::max(first, 0), std::min(last, count - 1)};
    }
    template <typename Round>
    int HeightCell(float y, Round round) const {
        const auto cell = static_cast<long>(round((y - m_FieldMin.y) / m_Field.ch));
        return static_cast<int>(std::clamp<long>(cell, 0, RC_SPAN_MAX_HEIGHT - 1));
    }
    bool Fill(CellRange xs, CellRange zs, int bottom, int top, unsigned char area) {
        if (xs.Empty() || zs.Empty()) {
            return true;
        }
        const auto low = static_cast<unsigned short>(bottom);
        const auto high = static_cast<unsigned short>(std::min(top, RC_SPAN_MAX_HEIGHT));
        for (int z = zs.First; z <= zs.Last; ++z) {
            for (int x = xs.First; x <= xs.Last; ++x) {
                // A merge threshold of 0: an obstacle that rises above a floor is never walkable.
                if (!rcAddSpan(&m_Context, m_Field, x, z, low, high, area, 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    rcContext& m_Context;
    rcHeightfield& m_Field;
    glm::vec3 m_FieldMin;
};

NavBox FieldBox(const NavMeshSettings& settings, const NavTileSpot& spot, const CellConfig& cells) {
    const float tileSize = static_cast<float>(settings.TileCells) * settings.CellSize;
    const float border = static_cast<float>(cells.Border) * settings.CellSize;
    const float fieldSize = static_cast<float>(cells.FieldSize) * settings.CellSize;
    NavBox box;
    box.Min = spot.GridOrigin + glm::vec3(static_cast<float>(spot.Column) * tileSize - border, 0.0f,
                                          static_cast<float>(spot.Row) * tileSize - border);
    box.Max = box.Min + glm::vec3(fieldSize, spot.GridHeight, fieldSize);
    return box;
}

} // namespace

void NavTileData::Free::operator()(unsigned char* data) const {
    dtFree(data);
}

int NavTileBorderCells(const NavMeshSettings& settings) {
    return CellsFor(settings).Border;
}

NavTileData BuildNavTile(const NavGeometry& geometry, const NavMeshSettings& settings,
                         const NavTileSpot& spot) {
    const CellConfig cells = CellsFor(settings);
    const NavBox fieldBox = FieldBox(settings, spot, cells);
    RecastLog context;

    std::unique_ptr<rcHeightfield, FreeHeightfield> field(rcAllocHeightfield());
    if (!field || !rcCreateHeightfield(&context, *field, cells.FieldSize, cells.FieldSize, &fieldBox.Min.x,
                                       &fieldBox.Max.x, settings.CellSize, settings.CellHeight)) {
        return {};
    }
    SpanWriter spans(context, *field);
    // Floors first: an obstacle merged into a floor span then decides that the span is solid.
    bool anyFloor = false;
    for (const NavBox& floor : geometry.Floors) {
        if (!floor.InsideOut() && floor.Overlaps(fieldBox)) {
            anyFloor = true;
            if (!spans.AddFloor(floor)) {
                return {};
            }
        }
    }
    if (!anyFloor) {
        return {};
    }
    for (const NavBox& obstacle : geometry.Obstacles) {
        if (!obstacle.InsideOut() && obstacle.Overlaps(fieldBox) && !spans.AddObstacle(obstacle)) {
            return {};
        }
    }
    rcFilterWalkableLowHeightSpans(&context, cells.WalkableHeight, *field);

    std::unique_ptr<rcCompactHeightfield, FreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cells.WalkableHeight, cells.WalkableClimb, *field, *compact)) {
        return {};
    }
    field.reset();
    if (!rcErodeWalkableArea(&context, cells.WalkableRadius, *compact)) {
        return {};
    }
    // Layer regions: about twice as fast to build as watershed regions and, unlike monotone ones,
    // without long slivers that make paths wander.
    constexpr int MinRegionCells = 8;
    if (!rcBuildLayerRegions(&context, *compact, cells.Border, MinRegionCells)) {
        return {};
    }

    std::unique_ptr<rcContourSet, FreeContours> contours(rcAllocContourSet());
    // Simplified outlines may cut this many cells into the clearance around obstacles; at 0.6
    // walkers keep at least half their radius from a wall.
    constexpr float MaxContourError = 0.6f;
    const int maxEdgeCells = static_cast<int>(12.0f / settings.CellSize);
    if (!contours || !rcBuildContours(&context, *compact, MaxContourError, maxEdgeCells, *contours)) {
        return {};
    }
    std::unique_ptr<rcPolyMesh, FreePolyMesh> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polys)) {
        return {};
    }
    if (polys->npolys == 0) {
        return {};
    }
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = 1; // walkable; the default query filter skips polygons without flags
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    // Floors are flat, so the polygons need no height detail: Detour fans them itself.
    params.walkableHeight = settings.AgentHeight;
    params.walkableRadius = settings.AgentRadius;
    params.walkableClimb = settings.AgentClimb;
    params.tileX = spot.Column;
    params.tileY = spot.Row;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = settings.CellSize;
    params.ch = settings.CellHeight;
    params.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &bytes, &size)) {
        LogError(Concat("nav mesh: Detour could not make tile ", spot.Column, ",", spot.Row));
        return {};
    }
    return {std::unique_ptr<unsigned char, NavTileData::Free>(bytes), size};
}

} // namespace engine
