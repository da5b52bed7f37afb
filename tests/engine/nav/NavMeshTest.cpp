/*
 * Builds small navigation meshes from axis-aligned boxes and checks the paths, tile rebuilds and
 * nearest points that come out. Floors and obstacles go into Build, FindPath fills a list of
 * corners, and the geometry helpers measure that list against the same boxes without asking the
 * mesh. Many tests share one floor and the same two end points on either side of x = 0, so what
 * differs is the obstacles placed between them. The parameterised suites run one test body over a
 * table of cases. A mesh has to be built before it gives paths or can be rebuilt in part, and the
 * last test pins down what happens otherwise.
 */
#include "engine/nav/NavMesh.h"

#include "support/TempDir.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;

namespace {

// A 40 x 20 floor: wide enough to span several 12-unit tiles.
const NavBox Floor{{-20.0f, -0.5f, -10.0f}, {20.0f, 0.0f, 10.0f}};
// West and East lie 24 units apart on the line z = 0, level with the top of the floor, so an
// obstacle that covers z = 0 near x = 0 blocks the direct way.
const glm::vec3 West{-12.0f, 0.0f, 0.0f};
const glm::vec3 East{12.0f, 0.0f, 0.0f};

// The ground extents come first and the heights last; by default the box stands on the floor's top
// at y = 0 and is 3 high.
NavBox Pillar(float minX, float minZ, float maxX, float maxZ, float bottom = 0.0f, float top = 3.0f) {
    return {{minX, bottom, minZ}, {maxX, top, maxZ}};
}

// A wall across the whole floor at x = 0, with a doorway from z = doorMin to doorMax (none when equal).
std::vector<NavBox> WallAcross(float doorMin, float doorMax) {
    // The ends at z = -11 and 11 reach one unit past the floor's edges, so nothing can walk round
    // the wall. With doorMin equal to doorMax the two halves meet and leave no opening.
    std::vector<NavBox> wall{Pillar(-0.2f, -11.0f, 0.2f, doorMin)};
    wall.push_back(Pillar(-0.2f, doorMax, 0.2f, 11.0f));
    return wall;
}

// Fewer than two corners give 0, as the loop starts at the second corner.
float Length(const std::vector<glm::vec3>& corners) {
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

// Whether the segment crosses the box's footprint on the ground (slab test in x and z).
bool CrossesFootprint(const glm::vec3& from, const glm::vec3& to, const NavBox& box) {
    // The part of the segment inside the box, as fractions of its length; each axis narrows it.
    // From x = -12 to 12, a box from -0.2 to 0.2 leaves about 0.492 to 0.508.
    float enter = 0.0f;
    float exit = 1.0f;
    for (int axis : {0, 2}) {
        const float delta = to[axis] - from[axis];
        // A segment that hardly moves along this axis would divide by almost zero. It is either
        // within the box's range all the way, and the axis sets no limit, or outside it all the
        // way.
        if (std::abs(delta) < 1e-6f) {
            if (from[axis] < box.Min[axis] || from[axis] > box.Max[axis]) {
                return false;
            }
            continue;
        }
        float near = (box.Min[axis] - from[axis]) / delta;
        float far = (box.Max[axis] - from[axis]) / delta;
        // When the segment runs towards smaller values it meets the Max side first, so the two are
        // swapped.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    // Equality counts as crossing, so a segment that only touches an edge or corner is reported
    // too.
    return enter <= exit;
}

bool PathCrosses(const std::vector<glm::vec3>& corners, const NavBox& box) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        if (CrossesFootprint(corners[i - 1], corners[i], box)) {
            return true;
        }
    }
    return false;
}

// The least distance on the ground between the path and the box, sampled every 2 cm.
float Clearance(const std::vector<glm::vec3>& corners, const NavBox& box) {
    // A path with fewer than two corners keeps this huge value and would pass any minimum, so
    // check the corner count before relying on the result.
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // The added 1 keeps a segment of no length from dividing by zero below. A length of 0.05
        // gives 3 steps of about 0.017, and both ends are sampled.
        const int samples = static_cast<int>(glm::distance(corners[i - 1], corners[i]) / 0.02f) + 1;
        for (int s = 0; s <= samples; ++s) {
            const glm::vec3 point = glm::mix(corners[i - 1], corners[i], static_cast<float>(s) / samples);
            // On each axis, how far the point lies beyond the nearer side, or 0 within the range.
            // For a box reaching x = 2 and z = 6, the point (5, 10) gives (3, 4) and a distance of
            // 5; a point inside gives 0.
            const glm::vec2 outside =
                glm::max(glm::max(glm::vec2(box.Min.x, box.Min.z) - glm::vec2(point.x, point.z),
                                  glm::vec2(point.x, point.z) - glm::vec2(box.Max.x, box.Max.z)),
                         glm::vec2(0.0f));
            least = std::min(least, glm::length(outside));
        }
    }
    return least;
}

} // namespace

TEST(NavMesh, PathGoesAroundAnObstacleAndKeepsTheAgentRadiusFromIt) {
    const NavBox block = Pillar(-2.0f, -6.0f, 2.0f, 6.0f);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, {block}}));
    EXPECT_GT(mesh.TileCount(), 1);

    std::vector<glm::vec3> corners;
    ASSERT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
    // Start, end and at least two bends round the block.
    ASSERT_GE(corners.size(), 4u);
    EXPECT_NEAR(corners.front().x, West.x, 0.05f);
    EXPECT_NEAR(corners.back().x, East.x, 0.05f);
    // The direct way is 24 long. Even hugging the block's corners at z = 6 takes about 11.7 + 4 +
    // 11.7 = 27.3, so a margin of 2 is enough to prove a detour.
    EXPECT_GT(Length(corners), glm::distance(West, East) + 2.0f);
    // Simplified outlines may shave the clearance, never below half the agent's radius.
    EXPECT_GE(Clearance(corners, block), mesh.Settings().AgentRadius * 0.5f);
}

TEST(NavMesh, AStraightWayIsOneSegment) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, {}}));
    std::vector<glm::vec3> corners;
    ASSERT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
    // The way is longer than a tile, so this also shows that crossing tile borders adds no
    // corners.
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_NEAR(Length(corners), 24.0f, 0.05f);
    EXPECT_NEAR(corners.back().y, 0.0f, 0.05f) << "the path runs on top of the floor";
}

struct BlockedCase {
    const char* Name;
    std::vector<NavBox> Obstacles;
    glm::vec3 From;
    glm::vec3 To;
    PathStatus Expected;
};

class NavMeshBlocked : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(NavMeshBlocked, NoPathIsReportedAndTheCornersAreEmpty) {
    const BlockedCase& c = GetParam();
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, c.Obstacles}));
    // Starts with a stale corner, so the test fails if FindPath leaves old contents in place when
    // it finds no path.
    std::vector<glm::vec3> corners{glm::vec3(1.0f)};
    EXPECT_EQ(mesh.FindPath(c.From, c.To, corners), c.Expected);
    EXPECT_TRUE(corners.empty());
}

// The narrow door is 0.4 wide and the low beam starts 1 above the floor. The off-mesh points lie
// 30 units past the floor's edge in z and 40 past it in x, and each is paired with a good point so
// that the status tells which end failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBlocked,
    ::testing::Values(BlockedCase{"WallAcross", WallAcross(0.0f, 0.0f), West, East, PathStatus::Unreachable},
                      // Narrower than the agent: its radius closes it from both sides.
                      BlockedCase{"DoorTooNarrow", WallAcross(-0.2f, 0.2f), West, East,
                                  PathStatus::Unreachable},
                      // A box from the floor to just below head height still blocks.
                      BlockedCase{"LowBeamAcross",
                                  {Pillar(-0.5f, -11.0f, 0.5f, 11.0f, 1.0f, 4.0f)},
                                  West,
                                  East,
                                  PathStatus::Unreachable},
                      BlockedCase{"StartOffMesh", {}, {0.0f, 0.0f, 40.0f}, East, PathStatus::StartOffMesh},
                      BlockedCase{"EndOffMesh", {}, West, {60.0f, 0.0f, 0.0f}, PathStatus::EndOffMesh}),
    [](const auto& param) { return std::string(param.param.Name); });

struct OpenCase {
    const char* Name;
    std::vector<NavBox> Obstacles;
};

class NavMeshOpen : public ::testing::TestWithParam<OpenCase> {};

TEST_P(NavMeshOpen, AWayRemains) {
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, GetParam().Obstacles}));
    std::vector<glm::vec3> corners;
    EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshOpen,
    ::testing::Values(OpenCase{"DoorWideEnough", WallAcross(-0.8f, 0.8f)},
                      // Higher than the agent is tall: walked under.
                      OpenCase{"BeamOverhead", {Pillar(-0.5f, -11.0f, 0.5f, 11.0f, 2.5f, 4.0f)}},
                      // Sunk into the floor, nothing of it sticks out.
                      OpenCase{"BuriedBox", {Pillar(-0.5f, -11.0f, 0.5f, 11.0f, -0.5f, 0.0f)}}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(NavMesh, FloorsSideBySideJoinAndAGapBetweenThemDoesNot) {
    const NavBox left{{-20.0f, -0.5f, -10.0f}, {0.0f, 0.0f, 10.0f}};
    const NavBox right{{0.0f, -0.5f, -10.0f}, {20.0f, 0.0f, 10.0f}};
    const NavBox farRight{{1.0f, -0.5f, -10.0f}, {20.0f, 0.0f, 10.0f}};
    std::vector<glm::vec3> corners;
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{left, right}, {}}));
    EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
    // Building again on the same mesh must replace the old floors; if the joined ones stayed, the
    // one-unit gap would not show.
    ASSERT_TRUE(mesh.Build({{left, farRight}, {}}));
    EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::Unreachable);
}

// A wall with no door is built; then a doorway is cut at z = 4..6 and only some tiles rebuilt.
struct RebuildCase {
    const char* Name;
    NavBox Box;
    bool OpensTheWay;
    // Kept apart from OpensTheWay because tiles can be rebuilt without any of them holding the
    // door.
    bool RebuildsAnything;
};

class NavMeshRebuild : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(NavMeshRebuild, OnlyTilesNearTheBoxChange) {
    const RebuildCase& c = GetParam();
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, WallAcross(0.0f, 0.0f)}));
    std::vector<glm::vec3> corners;
    ASSERT_EQ(mesh.FindPath(West, East, corners), PathStatus::Unreachable);

    const NavGeometry withDoor{{Floor}, WallAcross(4.0f, 6.0f)};
    // The new geometry has the door in every case, but only tiles near the given box pick it up.
    // Elsewhere the mesh still holds the closed wall.
    EXPECT_EQ(mesh.RebuildTiles(withDoor, c.Box) > 0, c.RebuildsAnything);
    if (c.OpensTheWay) {
        ASSERT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
        // Missing both remaining halves of the wall means the path went through z = 4..6.
        EXPECT_FALSE(PathCrosses(corners, Pillar(-0.2f, -11.0f, 0.2f, 4.0f)));
        EXPECT_FALSE(PathCrosses(corners, Pillar(-0.2f, 6.0f, 0.2f, 11.0f)));
    } else {
        EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::Unreachable);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshRebuild,
    ::testing::Values(
        RebuildCase{"AroundTheDoor", Pillar(-1.0f, 3.0f, 1.0f, 7.0f, -1.0f, 4.0f), true, true},
        RebuildCase{"ElsewhereOnTheWall", Pillar(-1.0f, -9.0f, 1.0f, -5.0f, -1.0f, 4.0f), false, true},
        RebuildCase{"FarFromTheWall", Pillar(-19.0f, -9.0f, -15.0f, -5.0f, -1.0f, 4.0f), false, true},
        RebuildCase{"BeyondTheMesh", Pillar(60.0f, 60.0f, 70.0f, 70.0f, -1.0f, 4.0f), false, false}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(NavMesh, RebuildingWithTheSameGeometryKeepsTheSamePaths) {
    const NavGeometry geometry{{Floor}, {Pillar(-2.0f, -6.0f, 2.0f, 6.0f), Pillar(5.0f, -3.0f, 7.0f, 9.0f)}};
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build(geometry));
    std::vector<glm::vec3> before;
    ASSERT_EQ(mesh.FindPath(West, East, before), PathStatus::Found);
    const int tiles = mesh.TileCount();
    // The box stops short of the floor's ends at x = -20 and 20. The new tiles must match the old
    // ones so closely that the corners compare exactly equal, and they must replace tiles, not add
    // to the count.
    EXPECT_GT(mesh.RebuildTiles(geometry, Pillar(-10.0f, -10.0f, 10.0f, 10.0f, -1.0f, 4.0f)), 0);
    std::vector<glm::vec3> after;
    ASSERT_EQ(mesh.FindPath(West, East, after), PathStatus::Found);
    EXPECT_EQ(before, after);
    EXPECT_EQ(mesh.TileCount(), tiles);
}

TEST(NavMesh, NearestPointLeavesAnObstacleAndIsEmptyFarAway) {
    const NavBox block = Pillar(-1.0f, -1.0f, 1.0f, 1.0f);
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor}, {block}}));
    // Off centre on purpose: the side at x = 1 is 0.8 away, the z sides 1 and the far side 1.2, so
    // the answer has to come out towards +x.
    const auto inside = mesh.NearestPoint({0.2f, 0.0f, 0.0f});
    ASSERT_TRUE(inside.has_value());
    EXPECT_GT(inside->x, block.Max.x + 0.1f);
    EXPECT_FALSE(mesh.NearestPoint({0.0f, 0.0f, 50.0f}).has_value());
}

TEST(NavMesh, InsideOutBoxesAreLeftOutWithAWarning) {
    testsupport::LogCapture log;
    // Min and Max are swapped on one axis only, y here and x in the floor below.
    const NavBox upsideDownWall{{-0.2f, 3.0f, -11.0f}, {0.2f, 0.0f, 11.0f}};
    const NavBox backwardsFloor{{60.0f, -0.5f, 0.0f}, {40.0f, 0.0f, 10.0f}};
    NavMesh mesh;
    ASSERT_TRUE(mesh.Build({{Floor, backwardsFloor}, {upsideDownWall}}));
    EXPECT_TRUE(log.Contains("ignored 1 floor and 1 obstacle boxes"));
    std::vector<glm::vec3> corners;
    // Had the wall been turned the right way round instead of dropped, it would close this way.
    // Likewise the next target lies in the middle of the backwards floor and must still be off the
    // mesh.
    EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::Found);
    EXPECT_EQ(mesh.FindPath(West, {50.0f, 0.0f, 5.0f}, corners), PathStatus::EndOffMesh);
}

TEST(NavMesh, WithoutFloorsNothingIsBuiltAndQueriesFailSafely) {
    testsupport::LogCapture log;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build({{}, {Pillar(0.0f, 0.0f, 1.0f, 1.0f)}}));
    EXPECT_TRUE(log.Contains("no floors"));
    EXPECT_FALSE(mesh.IsBuilt());
    // The geometry passed here is usable, yet nothing is rebuilt: a partial rebuild does not stand
    // in for the first Build.
    EXPECT_EQ(mesh.RebuildTiles({{Floor}, {}}, Floor), 0);
    EXPECT_TRUE(log.Contains("before the mesh was built"));
    std::vector<glm::vec3> corners;
    EXPECT_EQ(mesh.FindPath(West, East, corners), PathStatus::StartOffMesh);
    EXPECT_FALSE(mesh.NearestPoint(West).has_value());
}
