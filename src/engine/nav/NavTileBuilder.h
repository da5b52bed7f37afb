#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"

#include <memory>

namespace engine {

// Detour tile data, allocated by Detour and handed over to the mesh when added.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> Bytes;
    int Size = 0;
};

// Where a tile sits in the mesh's grid of cells.
struct NavTileSpot {
    glm::vec3 GridOrigin{0.0f}; // world position of cell (0, 0) at the bottom of the height range
    float GridHeight = 0.0f;    // the height range of the grid above GridOrigin.y
    int Column = 0;
    int Row = 0;
};

// Runs the Recast pipeline for one tile: boxes to spans, erosion by the agent radius, regions,
// contours, polygons, Detour data. An empty result means nothing walkable (or a logged failure).
NavTileData BuildNavTile(const NavGeometry& geometry, const NavMeshSettings& settings,
                         const NavTileSpot& spot);

// Cells around a tile that are built with it so the tile's edges match its neighbours'.
int NavTileBorderCells(const NavMeshSettings& settings);

} // namespace engine
