/*
 * Exercises PolygonSet through clipping to a box, repair by the even-odd rule, the level text
 * format and the adding of contours. Rings go in through make_set, and the clip test with a hole
 * normalizes first so that the inner ring is marked as one. Results are judged largely by covered
 * area, with counts, directions or vertices checked where area alone would not show a difference.
 * Failures to read or write end the process, so those tests run in a child process and check its
 * exit code and message.
 */
#include "fixtures.h"
#include "gpc.h"
#include "polygon_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

std::unique_ptr<PolygonSet> normalized(const std::vector<Ring>& rings)
{
    auto set = make_set(rings);
    set->normalize();
    return set;
}

// The signed area is positive for a counter-clockwise ring. A ring of no area counts as not
// counter-clockwise.
bool runs_counter_clockwise(const gpc_vertex_list& ring)
{
    return ring_area(ring) > 0;
}

} // namespace

TEST(Clip, EmptySetGivesEmptySet)
{
    PolygonSet empty;
    EXPECT_TRUE(empty.clip(BBox(0, 1, 0, 1))->is_empty());
}

TEST(Clip, RingInsideTheBoxComesBackWhole)
{
    Ring triangle = {{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.9}};
    auto clipped = make_set({triangle})->clip(BBox(0, 1, 0, 1));
    ASSERT_EQ(clipped->polygon.num_contours, 1);
    EXPECT_EQ(clipped->polygon.contour[0].num_vertices, 3);
    // Base 0.6 times height 0.7, halved, is 0.21.
    EXPECT_NEAR(covered_area(*clipped), 0.21, 1e-12);
}

TEST(Clip, RingCoveringTheBoxGivesItsFourCorners)
{
    BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    Ring around = {{139, 35}, {141, 35}, {141.5, 36}, {140, 36.5}, {139, 36}};
    auto clipped = make_set({around})->clip(box);
    EXPECT_TRUE(clipped->equals_box(box));
    // Compared exactly, without a tolerance: every corner must carry the box's own coordinates,
    // free of rounding from the slanted edges around it.
    for (int i = 0; i < 4; ++i) {
        const gpc_vertex& v = clipped->polygon.contour[0].vertex[i];
        EXPECT_TRUE(v.x == box.west || v.x == box.east);
        EXPECT_TRUE(v.y == box.south || v.y == box.north);
    }
}

TEST(Clip, KeepsInputVerticesAndPutsNewOnesOnTheBox)
{
    // Only (0.5, 0.3) lies inside the box; the other points are at x = -1 or x = 2. Whatever else
    // the result holds was therefore made by the clip and has to lie on the box's edge.
    Ring crossing = {{-1, 0.25}, {0.5, 0.3}, {2, 0.25}, {2, 0.75}, {-1, 0.75}};
    BBox box(0, 1, 0, 1);
    auto clipped = make_set({crossing})->clip(box);
    ASSERT_EQ(clipped->polygon.num_contours, 1);
    const gpc_vertex_list& ring = clipped->polygon.contour[0];
    bool kept = false;
    for (int i = 0; i < ring.num_vertices; ++i) {
        bool input = ring.vertex[i].x == 0.5 && ring.vertex[i].y == 0.3;
        kept = kept || input;
        if (!input) {
            EXPECT_NE(box.edge_code(ring.vertex[i].x, ring.vertex[i].y), 0);
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(runs_counter_clockwise(ring));
}

TEST(Clip, RingsAlongTheBoxEdges)
{
    BBox box(0, 1, 0, 1);
    // The box itself, a ring sharing its south edge, and one touching it from outside.
    auto clipped = make_set({box_ring(0, 1, 0, 1)})->clip(box);
    EXPECT_TRUE(clipped->equals_box(box));
    // The shared south edge must neither drop the ring nor change its area, 0.4 * 0.5 = 0.2.
    clipped = make_set({box_ring(0.2, 0.6, 0, 0.5)})->clip(box);
    EXPECT_NEAR(covered_area(*clipped), 0.2, 1e-12);
    // Only the line x = 1 is shared, so no ring of zero width may be left behind.
    clipped = make_set({box_ring(1, 2, 0, 1)})->clip(box);
    EXPECT_TRUE(clipped->is_empty());
}

TEST(Clip, HolesStayWithTheirShell)
{
    auto set = normalized({box_ring(0, 10, 0, 10), box_ring(4, 6, 4, 6)});
    ASSERT_EQ(set->polygon.num_contours, 2);
    // The box cuts the shell down to 4 by 4 and keeps the 2 by 2 hole whole, hence 16 - 4 below.
    // The shell comes first and runs counter-clockwise, its hole follows and runs clockwise.
    auto clipped = set->clip(BBox(3, 7, 3, 7));
    ASSERT_EQ(clipped->polygon.num_contours, 2);
    EXPECT_EQ(clipped->polygon.hole[0], 0);
    EXPECT_EQ(clipped->polygon.hole[1], 1);
    EXPECT_TRUE(runs_counter_clockwise(clipped->polygon.contour[0]));
    EXPECT_FALSE(runs_counter_clockwise(clipped->polygon.contour[1]));
    EXPECT_NEAR(covered_area(*clipped), 16 - 4, 1e-12);
    // A box inside the hole holds nothing.
    EXPECT_TRUE(set->clip(BBox(4.5, 5.5, 4.5, 5.5))->is_empty());
}

TEST(Normalize, RepairsInvalidRingsByTheEvenOddRule)
{
    struct Case {
        const char* name;
        Ring ring;
        double area;
        int rings;
    };
    // The figure-8 crosses itself at (1, 1), making two triangles of area 1 that run opposite
    // ways. Their signed areas would cancel to 0, while the even-odd rule counts both, for 2. The
    // twisted quadrilateral likewise splits at (2, 2) into 4 + 4. Spikes and repeated points add
    // no area and must not add rings either.
    const Case cases[] = {
        {"figure-8", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2.0, 2},
        {"zero-width spike", {{0, 0}, {1, 0}, {1, 1}, {1, 3}, {1, 1}, {0, 1}}, 1.0, 1},
        {"twisted quadrilateral", {{0, 0}, {4, 0}, {0, 4}, {4, 4}}, 8.0, 2},
        {"repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, 1.0, 1},
        {"collapsed", {{0, 0}, {1, 1}, {0, 0}}, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = normalized({c.ring});
        EXPECT_NEAR(covered_area(*set), c.area, 1e-12);
        EXPECT_EQ(set->polygon.num_contours, c.rings);
        // The repaired set clips like any valid one.
        EXPECT_NEAR(covered_area(*set->clip(BBox(-1, 5, -1, 5))), c.area, 1e-12);
    }
}

TEST(Normalize, LeavesValidSeparateRingsUntouched)
{
    Ring clockwise = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Ring apart = {{5, 5}, {6, 5}, {6, 6}};
    auto set = normalized({clockwise, apart});
    ASSERT_EQ(set->polygon.num_contours, 2);
    // The second point is still (0, 1). Had the clockwise ring been turned round from its first
    // point, (1, 0) would stand here.
    EXPECT_EQ(set->polygon.contour[0].vertex[1].y, 1);
    EXPECT_EQ(set->polygon.contour[1].num_vertices, 3);
}

TEST(Normalize, NestedAndOverlappingRingsBecomeTheirEvenOddArea)
{
    struct Case {
        const char* name;
        std::vector<Ring> rings;
        double area;
        int holes;
    };
    // Each ring passed inward switches between land and hole, so three nested rings give 100 - 64
    // + 1 = 37 with one hole. The overlapping squares lose their common unit square from both, 4 +
    // 4 - 2 = 6. What remains is two L-shapes meeting at (1, 2) and (2, 1), so the gap between
    // them is no hole.
    const Case cases[] = {
        {"ring in a ring", {box_ring(0, 10, 0, 10), box_ring(2, 4, 2, 4)}, 96, 1},
        {"inner ring listed first", {box_ring(2, 4, 2, 4), box_ring(0, 10, 0, 10)}, 96, 1},
        {"three nested", {box_ring(0, 10, 0, 10), box_ring(1, 9, 1, 9), box_ring(2, 3, 2, 3)}, 100 - 64 + 1, 1},
        {"two overlapping", {box_ring(0, 2, 0, 2), box_ring(1, 3, 1, 3)}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto set = normalized(c.rings);
        EXPECT_NEAR(covered_area(*set), c.area, 1e-9);
        int holes = 0;
        for (int i = 0; i < set->polygon.num_contours; ++i)
            holes += set->polygon.hole[i];
        EXPECT_EQ(holes, c.holes);
        ASSERT_GT(set->polygon.num_contours, 0);
        // A shell has to come first even when the input lists the inner ring first.
        EXPECT_EQ(set->polygon.hole[0], 0);
    }
}

TEST(LevelText, RoundTripKeepsFifteenDecimals)
{
    ScopedWorkDir dir;
    // Fifteen decimals after three digits are more than the 17 significant digits a double needs
    // to survive the trip through text. The third point's last digit is finer than doubles near
    // 140 can hold, so it is simply 140.
    Ring ring = {{139.5, 35.25}, {139.123456789012345, -35.5}, {140.000000000000001, 36}};
    make_set({ring, box_ring(1, 2, 3, 4)})->write_level_file("level1.gpc");
    std::string text = read_file("level1.gpc");
    // rfind from position 0 can match only at the very start, so this checks the prefix: the
    // number of rings, the first ring's number of points, then its first point.
    EXPECT_EQ(text.rfind("2\n3\n 139.500000000000000  35.250000000000000\n", 0), 0u);
    EXPECT_NE(text.find(" -35.500000000000000\n"), std::string::npos);

    PolygonSet read;
    read.read_level_file("level1.gpc");
    ASSERT_EQ(read.contours().size(), 2u);
    EXPECT_EQ(read.contours()[0]->size(), 3);
    EXPECT_EQ((*read.contours()[0])[1].x, 139.123456789012345);
    // The text has no field for holes, so a ring read back counts as an outer one.
    EXPECT_FALSE(read.contours()[1]->hole);
}

TEST(LevelText, EmptySetIsACountOfZero)
{
    ScopedWorkDir dir;
    PolygonSet().write_level_file("level1.gpc");
    EXPECT_EQ(read_file("level1.gpc"), "0\n");
    PolygonSet read;
    read.read_level_file("level1.gpc");
    EXPECT_TRUE(read.is_empty());
}

TEST(LevelTextDeathTest, MalformedFilesAreReported)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // A count the text cannot back, even two thousand million, has to end in the same message as
    // any other malformed file rather than in a failed allocation.
    const Case cases[] = {
        {"not a number", "abc\n"},
        {"negative count", "-1\n"},
        {"negative vertex count", "1\n-3\n"},
        {"fewer vertices than announced", "1\n3\n0 0\n1 1\n"},
        {"count beyond the file", "1\n99999999\n0 0\n"},
        {"contour count beyond the file", "2000000000\n"},
        {"trailing text", "1\n3\n0 0\n1 0\n1 1\nxyz\n"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block runs in a child process, so its exit does not end the test run, and entering
        // the work directory there leaves the parent's own unchanged.
        EXPECT_EXIT(
            {
                ScopedWorkDir dir;
                write_file("level1.gpc", c.text);
                PolygonSet set;
                set.read_level_file("level1.gpc");
            },
            testing::ExitedWithCode(1), testing::StrEq("Invalid level file: level1.gpc\n"));
    }
}

TEST(LevelTextDeathTest, MissingAndUnwritableFiles)
{
    EXPECT_EXIT(
        {
            ScopedWorkDir dir;
            PolygonSet set;
            set.read_level_file("level2.gpc");
        },
        testing::ExitedWithCode(1), testing::StrEq("Can't open file: level2.gpc\n"));
    EXPECT_EXIT(make_set({box_ring(0, 1, 0, 1)})->write_level_file("/nonexistent/level1.gpc"),
                testing::ExitedWithCode(1), testing::StrEq("Can't open file: /nonexistent/level1.gpc\n"));
    // Linux's /dev/full opens without complaint but refuses the data, so the failure shows only
    // once bytes are written out. This separates the write error from the open error above.
    EXPECT_EXIT(make_set({box_ring(0, 1, 0, 1)})->write_level_file("/dev/full"), testing::ExitedWithCode(1),
                testing::StrEq("Can't write file: /dev/full\n"));
}

TEST(AddContour, ManyRingsKeepTheirOrderAndVertices)
{
    PolygonSet set;
    for (int i = 0; i < 1000; ++i) {
        // The ring is gone after each turn of the loop, so the set has to hold its own copy of the
        // points for the checks below to find them.
        Ring ring = box_ring(i, i + 0.5, 0, 1);
        Contour contour(4, ring.data());
        set.add_contour(contour, false);
    }
    // All contours are added first and the views rebuilt once, before contours() and polygon are
    // read.
    set.rebuild_views();
    ASSERT_EQ(set.contours().size(), 1000u);
    EXPECT_EQ((*set.contours()[777])[0].x, 777);
    EXPECT_EQ(set.polygon.hole[999], 0);
}
