/*
 * Checks LevelEdges, which answers questions about the edges of a level set, against plain scans
 * of the same rings. One test compares land_at with an even-odd count over every ring and with a
 * written-out answer. The other checks that near lists at least the edges whose boxes meet a
 * segment's box, in ascending order and without repeats. Both use the same nested rings.
 */
#include "fixtures.h"
#include "level_edges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// An island of 256 edges, a lake on it and an island in the lake: 264 edges
// in 33 bands.
constexpr int ROUND = 256;

// Level 1 is a circle of radius 1, level 2 a square reaching 0.5 from the centre and level 3 one
// reaching 0.2; level 4 is empty.
LevelSet island_with_a_lake()
{
    Points round;
    for (int k = 0; k < ROUND; ++k) {
        double angle = 2 * M_PI * k / ROUND;
        round.push_back({std::cos(angle), std::sin(angle)});
    }
    return make_levels({{round}, {box_points(-0.5, 0.5, -0.5, 0.5)}, {box_points(-0.2, 0.2, -0.2, 0.2)}, {}});
}

// The surface by every ring of every level, each level painted over the ones before.
bool land_by_every_ring(const LevelSet& levels, double x, double y)
{
    bool land = false;
    for (int k = 1; k <= LEVELS; ++k) {
        bool in = false;
        // Each ring around the point flips the answer, so a hole inside an outer ring takes the
        // point out of the level again.
        for (const Ring& ring : levels.level(k))
            in = in != ring_contains(ring.points, x, y);
        // A level that does not hold the point leaves the earlier answer alone: (0.3, 0.3) is land
        // by level 1, water by level 2, and level 3 changes nothing.
        if (in)
            land = is_land_level(k);
    }
    return land;
}

// A ring of n points has n edges, the closing one included: 256 + 4 + 4 = 264, numbered 0 to 263.
std::size_t edge_count(const LevelSet& levels)
{
    std::size_t count = 0;
    for (int k = 1; k <= LEVELS; ++k)
        for (const Ring& ring : levels.level(k))
            count += ring.points.size();
    return count;
}

} // namespace

TEST(LevelEdges, TellsLandAsEveryRingDoes)
{
    LevelSet levels = island_with_a_lake();
    LevelEdges edges(levels);
    struct Case {
        const char* name;
        double x, y;
        bool land;
    };
    // The latitude of vertex 10 is computed by the same expression as in the ring, so the point is
    // level with the vertex. A ring holds its south side but not its north side: the lake is water
    // at y = -0.5, while y = 0.5 is already island.
    const Case cases[] = {
        {"on the island", 0.8, 0, true},
        {"in the lake", 0.3, 0.3, false},
        {"on the island in the lake", 0, 0, true},
        {"at sea", 1.5, 0, false},
        {"at sea north of every band", 0, 1.5, false},
        {"at a vertex's latitude", 0.9, std::sin(2 * M_PI * 10 / ROUND), true},
        {"on the lake's south side", 0, -0.5, false},
        {"on the lake's north side", 0, 0.5, true},
        {"on the island's southernmost point", 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(land_by_every_ring(levels, c.x, c.y), c.land);
        EXPECT_EQ(edges.land_at(c.x, c.y), c.land);
    }
}

TEST(LevelEdges, ListsEveryEdgeNearASegmentOnceInTheLevelsOrder)
{
    LevelSet levels = island_with_a_lake();
    LevelEdges edges(levels);
    struct Case {
        const char* name;
        Point a, b;
        bool none;
    };
    const Case cases[] = {
        {"across the coast", {0.69, 0.69}, {0.73, 0.73}, false},
        {"across every band", {0.45, -1.2}, {0.45, 1.2}, false},
        {"along the lake's side", {0.5, -0.1}, {0.5, 0.1}, false},
        {"far at sea", {3, 3}, {3.1, 3.1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> near;
        edges.near(c.a, c.b, near);
        // Sorted and without equal neighbours means strictly ascending, which the binary search
        // below relies on. The lake's long sides reach through many bands and must still be listed
        // once.
        EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
        EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
        EXPECT_EQ(near.empty(), c.none);
        BBox segment;
        segment.expand(c.a);
        segment.expand(c.b);
        for (std::uint32_t i = 0; i < edge_count(levels); ++i) {
            BBox edge;
            edge.expand(edges.edge(i).from);
            edge.expand(edges.edge(i).to);
            // Boxes that merely touch count as meeting, which matters for the segment along x =
            // 0.5, whose box has no width. The check goes one way: near may also list edges that
            // do not meet the segment.
            bool meets = edge.west <= segment.east && segment.west <= edge.east && edge.south <= segment.north &&
                         segment.south <= edge.north;
            if (meets) {
                EXPECT_TRUE(std::binary_search(near.begin(), near.end(), i)) << "edge " << i;
            }
        }
    }
}
