/*
 * Holds clip_to_rectangle against GEOS's own rectangle clip, which serves as the reference. The
 * clip may decline a case by returning false, and then it must leave its output alone; when it
 * takes one, its rings must equal GEOS's in number, order and points. In each polygon the first
 * ring is the shell and the rest are holes. Hand-made cases also state whether they are to be
 * taken, while the random ones only count how many were.
 */
#include "rectangle_clip.h"

#include "fixtures.h"
#include "geos_rings.h"

#include <cmath>
#include <random>

namespace {

// GEOS's clip of the polygon, as the clip has always taken it.
Rings clipped_by_geos(const std::vector<Points>& rings, const BBox& box)
{
    Rings polygon = rings_of({rings[0]});
    for (std::size_t k = 1; k < rings.size(); ++k)
        polygon.push_back({rings[k], true});
    GroupPoints group;
    gather(polygon, 0, polygon.size(), nullptr, group);
    Geometry area = make_polygon(group);
    // GEOS wants both minimums before both maximums, unlike the BBox constructor, which takes
    // west, east, south, north.
    Geometry clipped(GEOSClipByRect_r(geos(), area.get(), box.west, box.south, box.east, box.north));
    Rings out;
    append_geos_polygons(out, clipped.get());
    return out;
}

// Gives 1 for a ring whose signed area is positive and 0 otherwise, so a ring without area, or
// with one that is no number, gets 0.
std::vector<unsigned char> orientations(const std::vector<Points>& rings)
{
    std::vector<unsigned char> counter_clockwise;
    for (const Points& ring : rings)
        counter_clockwise.push_back(signed_area2(ring) > 0);
    return counter_clockwise;
}

// The clip of our own is GEOS's, point for point and ring for ring, wherever it takes the case.
void expect_as_geos(const std::vector<Points>& rings, const BBox& box, bool taken)
{
    // One ring is there beforehand: a refusal must leave it as the only one, and a success must
    // append after it.
    Rings ours{{{{1, 2}, {3, 4}, {5, 6}}, false}};
    bool took = clip_to_rectangle(rings, rings.size(), orientations(rings), box, ours);
    EXPECT_EQ(took, taken);
    if (!took) {
        EXPECT_EQ(ours.size(), 1u); // untouched
        return;
    }
    Rings theirs = clipped_by_geos(rings, box);
    // Without the ring put in beforehand, the rest line up with GEOS's index by index.
    ours.erase(ours.begin());
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ours[i].hole, theirs[i].hole);
        // Pointwise compares position by position, so the same ring started at another point would
        // fail.
        EXPECT_THAT(ours[i].points, testing::Pointwise(SamePoint(), theirs[i].points));
    }
}

// Works on its own copy, so the ring passed in keeps its direction.
Points reversed(Points ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

const BBox unit(0, 10, 0, 10);

struct Case {
    const char* name;
    std::vector<Points> rings;
    bool taken;
};

// The last column says whether the clip is to take the case. The first square spans x from 5 to
// 15, so its clip ends at x = 10. A box wholly inside a ring has no edge to follow and is
// declined, as is a coordinate that is no number.
const Case cases[] = {
    {"a square across the east side", {box_points(5, 15, 2, 8)}, true},
    {"the same clockwise", {reversed(box_points(5, 15, 2, 8))}, true},
    {"a square over a corner", {box_points(8, 12, 8, 12)}, true},
    {"a U that leaves and comes back through the south side",
     {{{2, -5}, {8, -5}, {8, 6}, {6, 6}, {6, -1}, {4, -1}, {4, 6}, {2, 6}}}, true},
    {"a comb through the north side, three teeth",
     {{{1, 5}, {9, 5}, {9, 12}, {8, 12}, {8, 8}, {6, 8}, {6, 12}, {4, 12}, {4, 8}, {2, 8}, {2, 12}, {1, 12}}}, true},
    {"a ring starting inside the box", {{{5, 5}, {15, 4}, {15, 6}}}, true},
    {"a ring starting beyond the box", {{{15, 4}, {15, 6}, {5, 5}}}, true},
    {"a spike into the box", {{{-5, 0}, {-5, 10}, {-1, 10}, {6, 5.5}, {-1, 9}}}, true},
    {"an edge along the west side", {{{0, 2}, {4, 2}, {4, 8}, {0, 8}, {-3, 5}}}, true},
    {"a ring along the south side inside", {{{2, 0}, {8, 0}, {8, 3}, {2, 3}}}, true},
    {"a vertex touching the east side from inside", {{{2, 2}, {8, 2}, {10, 5}, {8, 8}, {2, 8}}}, true},
    {"a shell around the box with a hole across its edge", {box_points(-5, 15, -5, 15), box_points(8, 12, 4, 6)}, true},
    {"a hole across the corner and one inside",
     {box_points(-5, 15, -5, 15), box_points(-2, 2, -2, 2), box_points(4, 6, 4, 6)}, true},
    {"a clockwise hole across an edge", {box_points(-5, 15, -5, 15), reversed(box_points(8, 12, 4, 6))}, true},
    {"two parts of the shell around a hole across the box",
     {box_points(2, 20, 2, 8), box_points(5, 20, 4, 6)}, true},
    {"a ring the box lies in, no edge through it", {box_points(-5, 15, -5, 15)}, false},
    {"two ends at one point of a side", {{{3, -2}, {5, 0}, {7, -2}, {7, 4}, {3, 4}}}, true},
    {"a point that is no number", {{{2, 2}, {std::nan(""), 2}, {5, 5}}}, false},
};

TEST(RectangleClip, GivesGeossClipPointForPoint)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_as_geos(c.rings, unit, c.taken);
    }
}

// Wavy rings with holes, across boxes of every size and place.
TEST(RectangleClip, RandomPolygonsGiveGeossClip)
{
    // The seed is fixed, so a failing n comes up again on the next run.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(-12, 12), size(0.5, 14);
    // Declined cases are skipped without a comparison, so a clip that declined everything would
    // pass the loop. The count rules that out: of 300 tries more than 150 must be taken.
    int taken = 0, tried = 0;
    for (int n = 0; n < 300; ++n) {
        std::vector<Points> rings{wavy_ring(random, 30 + n, 6, 10)};
        // Every odd n gets a hole as well, run clockwise, against the direction box_points gives.
        if (n % 2)
            rings.push_back(reversed(box_points(-2, 1.5, -1, 2)));
        // Declarators are evaluated from left to right, which fixes the order of the draws; as
        // arguments of one call they could be drawn in any order.
        double x = place(random), y = place(random), w = size(random), h = size(random);
        BBox box(x, x + w, y, y + h);
        SCOPED_TRACE(n);
        Rings ours;
        bool took = clip_to_rectangle(rings, rings.size(), orientations(rings), box, ours);
        ++tried;
        if (!took)
            continue;
        ++taken;
        Rings theirs = clipped_by_geos(rings, box);
        ASSERT_EQ(ours.size(), theirs.size());
        for (std::size_t i = 0; i < ours.size(); ++i)
            EXPECT_THAT(ours[i].points, testing::Pointwise(SamePoint(), theirs[i].points));
    }
    // Boxes no edge passes through are left to the caller; most others are taken.
    EXPECT_GT(taken, tried / 2);
}

// Found by fuzzing: a clip through a point of the west side twice, its least
// point, where GEOS ends the ring at the other pass than ours would.
TEST(RectangleClip, ARingThroughItsLeastPointTwiceIsLeftToGeos)
{
    // The third vertex lies about 2e-13 east of the west side and the fourth exactly on it, so the
    // ring enters the box and touches its side at almost the same point.
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    expect_as_geos({{{139.464111328125, 35.96923828125},
                     {139.6458321656765, 35.538023670830668},
                     {139.6875000000002, 35.581970214843963},
                     {139.6875, 35.58197021484375},
                     {139.70226377952758, 35.581970214843778},
                     {139.81619947192058, 35.69501578463997}}},
                   box, false);
}

} // namespace
