#include "untangle.h"

#include "fixtures.h"
#include "geos_rings.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// GEOS's repair of the ring: the area untangling must give.
Geometry repaired_by_geos(const Points& ring)
{
    Geometry polygon = group_polygon(rings_of({ring}), 0, 1);
    return checked(GEOSMakeValid_r(geos(), polygon.get()), "MakeValid");
}

// The untangled rings are valid in GEOS's eyes and cover what GEOS's repair covers.
void expect_same_as_geos(const Points& ring, const Untangling& untangled)
{
    Geometry ours = make_area(untangled.rings);
    ASSERT_TRUE(ours);
    char* reason = GEOSisValidReason_r(geos(), ours.get());
    EXPECT_STREQ(reason, "Valid Geometry");
    GEOSFree_r(geos(), reason);
    Geometry theirs = repaired_by_geos(ring);
    Geometry difference = checked(GEOSSymDifference_r(geos(), ours.get(), theirs.get()), "SymDifference");
    EXPECT_LT(area_of(difference.get()), 1e-12 * (1 + area_of(theirs.get())));
}

struct Case {
    const char* name;
    Points ring;
    RingShape shape;
    std::size_t rings; // how many rings come out when untangled
    double area;       // the even-odd area, holes taken off
};

const Case cases[] = {
    {"a square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, RingShape::Simple, 0, 4},
    {"a bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, RingShape::Untangled, 2, 2},
    // The ring runs up its east side, turns back across itself into a loop
    // outside and goes on: the square, the sliver the crossing adds, the loop.
    {"a twist with its loop outside",
     {{0, 0}, {4, 0}, {4, 2}, {5, 3}, {6, 2}, {5, 1}, {4, 3}, {4, 4}, {0, 4}},
     RingShape::Untangled, 2, 16 + 1.0 / 6 + 5.0 / 3},
    // Down its west side the ring cuts a notch and crosses itself into a
    // triangle inside: wound twice, even-odd makes it a hole.
    {"a twist with its loop inside", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 3}, {2, 1}, {2, 3}, {0, 1}},
     RingShape::Untangled, 2, 16 - 1 - 1},
    // Around a square twice, the second time smaller: the inner square is wound twice.
    {"a ring around twice", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 1}, {3, 1}, {3, 3}, {1, 3}, {1, -1}},
     RingShape::Untangled, 0, -1},
    {"a ring touching itself at a vertex", {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}, RingShape::Untangled, 2, 2},
    {"a ring crossing itself at a vertex", {{0, 0}, {1, 1}, {2, 2}, {2, 0}, {1, 1}, {0, 2}}, RingShape::Untangled, 2, 2},
    // Two lakes touching a coast at one point each, the ring through each point twice.
    {"a ring pinched twice",
     {{0, 0}, {6, 0}, {6, 3}, {5, 3}, {4, 2}, {5, 1}, {5, 3}, {1, 3}, {2, 2}, {1, 1}, {1, 3}, {0, 3}},
     RingShape::Untangled, 3, 18 - 1 - 1},
    // A lake as one ring with its coast, through the coast's two sides: the land in two pieces.
    {"a ring through two points twice, cut apart there",
     {{0, 0}, {4, 0}, {4, 2}, {2, 1}, {0, 2}, {2, 3}, {4, 2}, {4, 4}, {0, 4}, {0, 2}},
     RingShape::Untangled, 2, 12},
    {"a ring through one vertex three times",
     {{0, 0}, {3, 0}, {1, 1}, {3, 1}, {3, 2}, {1, 1}, {2, 3}, {0, 3}, {1, 1}},
     RingShape::Unsure, 0, 0},
    // Spikes have no width: the square without them.
    {"a spike out of a square", {{0, 0}, {2, 0}, {2, 1}, {3, 1}, {2, 1}, {2, 2}, {0, 2}}, RingShape::Untangled, 1, 4},
    {"a spike back along its edge", {{0, 0}, {2, 0}, {2, 2}, {2, 1}, {2, 2}, {0, 2}}, RingShape::Untangled, 1, 4},
    {"a spike where the ring closes", {{-1, 0}, {0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, RingShape::Untangled, 1, 4},
    // A vertex inside another edge: the ring passes it twice, touching itself there.
    {"a vertex on another edge", {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {1, 3}}, RingShape::Untangled, 0, -1},
    {"a notch touching the far side", {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 0}, {1, 4}, {0, 4}},
     RingShape::Untangled, 2, 16 - 4},
    {"an edge along another", {{0, 0}, {4, 0}, {4, 2}, {1, 0}, {3, 0}, {2, 3}}, RingShape::Unsure, 0, 0},
    {"all on a line", {{0, 0}, {1, 1}, {2, 2}}, RingShape::Unsure, 0, 0},
};

TEST(Untangle, CutsRingsAtTheirCrossingsIntoTheirEvenOddArea)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Untangling untangled = untangle(c.ring);
        EXPECT_EQ(untangled.shape, c.shape);
        if (c.shape != RingShape::Untangled) {
            EXPECT_TRUE(untangled.rings.empty());
            continue;
        }
        if (c.rings > 0) {
            EXPECT_EQ(untangled.rings.size(), c.rings);
        }
        if (c.area >= 0) {
            EXPECT_NEAR(covered_area(untangled.rings), c.area, 1e-12);
        }
        expect_same_as_geos(c.ring, untangled);
    }
}

// Several rings cut at once: a coast and the islands that cross it or touch it,
// each turned the way that lets the cut part the area where two cross. Rings
// whose crossings ask for both ways (two islands crossing inside the coast and
// beyond it) pinch an area apart, which comes out in its pieces.
TEST(Untangle, RingsCrossingEachOtherAreCutAtOnce)
{
    auto against = [](Points ring) {
        std::reverse(ring.begin(), ring.end());
        return ring;
    };
    Points coast = box_points(0, 4, 0, 4);
    // A long wavy coast, searched with a grid.
    Points wavy = wavy_coast(2000, 40);
    struct Case {
        const char* name;
        std::vector<Points> rings;
        RingShape shape;
        double area; // the even-odd area
    };
    const Case cases[] = {
        {"an island across the coast, turning against it", {coast, against(box_points(3, 5, 1, 2))},
         RingShape::Untangled, 16 - 1 + 1},
        {"an island across the coast, turning its way", {coast, box_points(3, 5, 1, 2)}, RingShape::Untangled, 16},
        {"an islet across an island beyond the coast", {coast, box_points(3, 5, 1, 2), box_points(4.5, 5.5, 1.5, 1.8)},
         RingShape::Untangled, 16},
        {"an islet across an island within the coast", {coast, box_points(3, 5, 1, 2), box_points(3.2, 3.6, 1.5, 2.5)},
         RingShape::Untangled, 16},
        {"two islands across the coast and each other, within it and beyond",
         {coast, box_points(3, 5, 1, 3), box_points(3.5, 5.5, 2, 3.5)}, RingShape::Untangled, -1},
        {"a lake within the coast and an island on its corner",
         {coast, box_points(1, 2, 1, 2), {{4, 4}, {5, 4}, {5, 5}}}, RingShape::Untangled, 16 - 1 + 0.5},
        {"a twisted coast and an island across it",
         {{{0, 0}, {4, 0}, {4, 2}, {5, 3}, {6, 2}, {5, 1}, {4, 3}, {4, 4}, {0, 4}}, against(box_points(-1, 1, 1, 2))},
         RingShape::Untangled, -1},
        {"a long coast and an island across it", {wavy, against(box_points(9, 11, -1, 1))}, RingShape::Untangled, -1},
        {"a long coast and an island across it, turning its way, turned and searched again in the same grid",
         {wavy, box_points(9, 11, -1, 1)},
         RingShape::Untangled,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Untangling untangled = untangle_rings(c.rings);
        ASSERT_EQ(untangled.shape, c.shape);
        if (c.shape != RingShape::Untangled)
            continue;
        if (c.area >= 0) {
            EXPECT_NEAR(covered_area(untangled.rings), c.area, 1e-12);
        }
        Geometry ours = make_area(untangled.rings);
        ASSERT_TRUE(ours);
        EXPECT_TRUE(GEOSisValid_r(geos(), ours.get()));
        std::vector<Geometry> parts;
        for (const Points& ring : c.rings)
            parts.push_back(repaired_by_geos(ring));
        Geometry theirs = pairwise_symmetric_difference(std::move(parts));
        Geometry difference = checked(GEOSSymDifference_r(geos(), ours.get(), theirs.get()), "SymDifference");
        EXPECT_LT(area_of(difference.get()), 1e-12 * (1 + area_of(theirs.get())));
    }
}

// Rings of random points cross themselves many times over, in every nesting;
// where the loops of one polygon touch in a cycle, its pieces come out.
TEST(Untangle, RandomTanglesGiveGeosRepairedArea)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 10.0);
    int untangled_count = 0;
    for (int n = 0; n < 400; ++n) {
        Points ring;
        for (int k = 0; k < 4 + n % 40; ++k)
            ring.push_back({coordinate(random), coordinate(random)});
        SCOPED_TRACE(n);
        Untangling untangled = untangle(ring);
        if (untangled.shape == RingShape::Simple) {
            EXPECT_TRUE(GEOSisValid_r(geos(), make_area(rings_of({ring})).get()));
        }
        if (untangled.shape == RingShape::Untangled) {
            ++untangled_count;
            expect_same_as_geos(ring, untangled);
        }
    }
    EXPECT_GT(untangled_count, 40);
}

// Rings around a centre with twists here and there, as smoothing leaves a
// coast: each is untangled, and covers what GEOS's repair covers.
TEST(Untangle, TwistedRingsAreUntangled)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> place(0, 1 << 20);
    for (int n = 0; n < 200; ++n) {
        int size = 20 + n;
        Points ring = wavy_ring(random, size, 5, 10);
        // Twists apart from each other, each in its own stretch of the ring.
        int twists = 1 + n % 5;
        for (int twist = 0; twist < twists; ++twist) {
            int stretch = size / twists;
            int at = twist * stretch + place(random) % (stretch - 3);
            std::swap(ring[static_cast<std::size_t>(at)], ring[static_cast<std::size_t>(at + 1)]);
        }
        SCOPED_TRACE(n);
        Untangling untangled = untangle(ring);
        if (untangled.shape == RingShape::Simple)
            continue;
        ASSERT_EQ(untangled.shape, RingShape::Untangled);
        expect_same_as_geos(ring, untangled);
    }
}

// Where a loop of the cut lies within a rounding error of a point, one of its
// own or another loop's vertex, its nesting is in doubt, and GEOS is left to
// repair the ring (rings fuzz_untangle found, whose cuts GEOS held invalid).
TEST(Untangle, LoopsARoundingErrorFromAPointAreLeftToGeos)
{
    struct Case {
        const char* name;
        Points ring;
    };
    const Case cases[] = {
        // Points a rounding error apart cross so close that a loop lies within
        // a rounding error of one point.
        {"a loop within a rounding error of one point",
         {{139.62890625, 35.84564208984375}, {139.735107421875, 35.343017578125},
          {139.588623046875, 35.35125732421875}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.137939453125, 35.34576416015625},
          {140.137939453125, 35.34576416015625}, {140.072021484375, 35.79620361328125},
          {139.456787109375, 35.452880859375}, {139.45678710937455, 35.452880859374773},
          {139.456787109375, 35.92803955078125}, {6.09375, 35.0390625},
          {6.093749999999547, 35.039062499999744}, {139.471435546875, 35.41168212890625},
          {139.471435546875, 35.41168212890625}, {139.47143554687645, 35.411682128907493},
          {139.456787109375, 35.92803955078125}, {139.45678710937455, 35.928039550781243},
          {139.45678710937455, 35.928039550781243}, {139.6875, 35.34576416015625}}},
        // Cut where it passes a vertex twice, the ring falls into a large
        // triangle and a thin one inside it, whose first edge is 6e-13 long:
        // that edge's middle rounds onto the large one's top vertex, where a
        // ray cannot tell inside from outside (taken for an outer ring).
        // The ring passes one vertex twice, and a third time a rounding error
        // from it: cut there, the loop through the near point lies a rounding
        // error over the other's edge, crossing it where they meet.
        {"a strand a rounding error from a vertex passed twice",
         {{139.453125, 35.33203125}, {139.859619140625, 35.73577880859375}, {139.5263671875, 35.3375244140625},
          {139.52636718750108, 35.337524414062031}, {139.52636718750108, 35.337524414062031},
          {140.15625, 35.79620361328125}, {139.456787109375, 35.79620361328125}, {140.38330078125, 36.0296630859375},
          {140.38330078124955, 36.029663085937244}, {139.471435546875, 35.41168212890625}, {427.96875, 44.8828125},
          {140.372314453125, 35.96649169921875}, {140.37231445312455, 35.966491699218622},
          {139.456787109375, 35.41168212890625}, {139.87060546875, 35.44189453125}, {140.21484375, 35.9033203125},
          {140.21484375, 35.9033203125}, {140.38330078125, 36.0296630859375}, {139.453125, 35.496826171875},
          {140.38330078125, 35.43365478515625}, {139.566650390625, 35.88958740234375},
          {139.559326171875, 35.9033203125}, {140.21484375, 35.35400390625}}},
        {"a loop a rounding error from another's vertex",
         {{139.456787109375, 35.92803955078125},
          {6.09375, 35.0390625},
          {385.78125, 5.9765625},
          {139.456787109375, 35.92803955078125},
          {139.45678710937455, 35.928039550781243},
          {139.6875, 35.39520263671875}}},
    };
    // The strand's ring again, past the size whose cut is searched only near
    // its changes: a zigzag of 40 points far east of the rest stands for its
    // edge from the far vertex.
    Case large = cases[1];
    large.name = "the same, in a ring large enough to be searched in a grid";
    auto far = std::find(large.ring.begin(), large.ring.end(), Point{427.96875, 44.8828125});
    ASSERT_NE(far, large.ring.end());
    Points zigzag;
    for (int k = 1; k <= 40; ++k)
        zigzag.push_back({427.96875 + k * 0.5, 45.8828125 + (k % 2) * 0.3});
    large.ring.insert(far + 1, zigzag.begin(), zigzag.end());
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(large);
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        Untangling untangled = untangle(c.ring);
        if (untangled.shape == RingShape::Untangled) {
            EXPECT_TRUE(GEOSisValid_r(geos(), make_area(untangled.rings).get()));
        }
        EXPECT_EQ(untangled.shape, RingShape::Unsure);
    }
}

// A smoothed coast: a long wavy ring whose few twists are small; a
// continent's length has its edges copied, searched and checked on the workers.
TEST(Untangle, LongRingWithFewTwists)
{
    for (int points : {20000, 140000}) {
        SCOPED_TRACE(points);
        Points ring = wavy_coast(points, points / 100);
        // Two twists: one loop folded outwards, one inwards.
        for (int at : {points / 4, 3 * points / 4}) {
            Point p = ring[at], q = ring[at + 1];
            ring[at] = q;
            ring[at + 1] = p;
        }
        Untangling untangled = untangle(ring);
        ASSERT_EQ(untangled.shape, RingShape::Untangled);
        expect_same_as_geos(ring, untangled);
    }
}

TEST(Untangle, RingsThatOnlyTouchAtVerticesAreNestedWithoutAnOverlay)
{
    struct TouchCase {
        const char* name;
        std::vector<Points> rings;
        double area; // 0: not taken
    };
    // A ring through two corners of the square, inside it from one to the other
    // and outside it on the way back, starting where neither's first edge lies in the other.
    const Points through_corner = {{3, 3}, {-1, 3}, {-1, -0.5}, {0, 0}, {1.8, 0.2}, {2, 2}};
    const TouchCase cases[] = {
        {"two squares sharing a corner", {box_points(0, 2, 0, 2), box_points(2, 4, 2, 4)}, 8},
        {"a continent and islands at two of its corners",
         {box_points(0, 2, 0, 2), box_points(2, 3, 2, 3), box_points(-1, 0, -1, 0)}, 6},
        {"apart", {box_points(0, 1, 0, 1), box_points(2, 3, 0, 1)}, 2},
        {"a lake touching its coast at a vertex", {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 2}}, {{0, 2}, {2, 1}, {2, 3}}},
         16 - 2},
        {"a lake inside, apart from its coast", {box_points(0, 4, 0, 4), box_points(1, 2, 1, 2)}, 16 - 1},
        {"crossing", {box_points(0, 2, 0, 2), box_points(1, 3, 1, 3)}, 0},
        {"a lake touching its coast at two vertices, cutting the land apart",
         {{{0, 0}, {4, 0}, {4, 2}, {4, 4}, {0, 4}, {0, 2}}, {{0, 2}, {2, 1}, {4, 2}, {2, 3}}}, 16 - 4},
        {"sharing a side", {box_points(0, 2, 0, 2), box_points(2, 4, 0, 2)}, 0},
        {"a corner on the other's side", {box_points(0, 2, 0, 2), {{2, 1}, {3, 0}, {3, 2}}}, 0},
        {"crossing at a shared vertex", {box_points(0, 2, 0, 2), through_corner}, 0},
        {"three through one vertex", {box_points(0, 2, 0, 2), box_points(2, 4, 2, 4), {{2, 2}, {3, 1}, {4, 1}}},
         0},
        {"a ring passing a point twice", {box_points(5, 6, 5, 6), {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}}},
         0},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const std::vector<Point>*> list;
        for (const Points& ring : c.rings)
            list.push_back(&ring);
        Rings out;
        ASSERT_EQ(untangle_touching(list, out), c.area != 0);
        if (c.area != 0) {
            EXPECT_NEAR(covered_area(out), c.area, 1e-12);
            Geometry area = make_area(out);
            ASSERT_TRUE(area);
            EXPECT_TRUE(GEOSisValid_r(geos(), area.get()));
            // Shells run counter-clockwise and holes clockwise, each hole after its shell.
            for (const Ring& ring : out)
                EXPECT_EQ(signed_area2(ring.points) > 0, !ring.hole);
            EXPECT_FALSE(out[0].hole);
        }
    }
}

} // namespace
