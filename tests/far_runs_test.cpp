#include "far_runs.h"

#include "clip.h"
#include "fixtures.h"
#include "geos_rings.h"
#include "normalize.h"
#include "untangle.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const BBox BOX(0, 10, 0, 10);
constexpr double MARGIN = 1.0;

// The even-odd area the rings leave in the box, by GEOS's repair alone.
Geometry area_in_box(const Rings& rings)
{
    return make_area(clip(normalize_even_odd(rings, 1, RepairShortcuts{false, false}), BOX));
}

void expect_same_area_in_box(const Rings& original, const Rings& shortened)
{
    Geometry before = area_in_box(original), after = area_in_box(shortened);
    ASSERT_EQ(before == nullptr, after == nullptr);
    if (!before)
        return;
    Geometry difference(GEOSSymDifference_r(geos(), before.get(), after.get()));
    ASSERT_TRUE(difference);
    EXPECT_LT(area_of(difference.get()), 1e-12 * (1 + area_of(before.get())));
}

std::size_t points_of(const Rings& rings)
{
    std::size_t n = 0;
    for (const Ring& ring : rings)
        n += ring.points.size();
    return n;
}

// A coast that twice leaves the frame and comes back on the line y = 11.5, the
// second time over part of where the first did, as a source's tiles' seam
// at a whole degree beyond a box of whole degrees makes it.
const Points TWO_RUNS_ON_ONE_LINE = {{1, 5},  {2, 11.5}, {2, 30},  {6, 30},  {6, 11.5}, {6, 9},
                                     {3, 9},  {3, 11.5}, {3, 20},  {7, 20},  {7, 11.5}, {8, 5}};

struct Case {
    const char* name;
    std::vector<Points> rings;
    std::size_t rings_left; // how many rings the shortening leaves
};

const Case cases[] = {
    {"a coast that runs far east and back", {{{5, 2}, {40, 2}, {45, 5}, {40, 8}, {5, 8}}}, 1},
    {"a coast that crosses itself far away", {{{5, 4}, {30, 4}, {50, 20}, {50, 0}, {30, 16}, {5, 6}}}, 1},
    {"an island far away", {box_points(50, 60, 50, 60), box_points(3, 4, 3, 4)}, 1},
    {"a ring far around the box", {box_points(-20, 30, -20, 30)}, 1},
    {"a ring far around the box, the other way", {{{-20, -20}, {-20, 30}, {30, 30}, {30, -20}}}, 1},
    {"a lake far around the box in land farther around it",
     {box_points(-40, 50, -40, 50), box_points(-20, 30, -20, 30), box_points(2, 8, 2, 8)},
     3},
    {"a far ring that goes twice around the box",
     {{{-20, -20}, {30, -20}, {30, 30}, {-20, 30}, {-21, -21}, {31, -21}, {31, 31}, {-21, 31}}},
     0},
    {"a far ring that goes three times around the box",
     {{{-20, -20}, {30, -20}, {30, 30}, {-20, 30}, {-21, -21}, {31, -21}, {31, 31}, {-21, 31}, {-22, -22},
       {32, -22}, {32, 32}, {-22, 32}}},
     1},
    {"a run once around the box, beyond which it comes back",
     {{{5, 5}, {5, 15}, {-15, 15}, {-15, -15}, {25, -15}, {25, 25}, {4, 25}, {4, 5}}},
     1},
    {"a run twice around the box, beyond which it comes back",
     {{{5, 5}, {5, 15}, {-15, 15}, {-15, -15}, {25, -15}, {25, 25}, {-16, 16}, {-16, -16}, {26, -16}, {26, 26},
       {4, 26}, {4, 5}}},
     1},
    {"a run all but once around the box",
     {{{5, 5}, {5, 15}, {-15, 15}, {-15, -15}, {25, -15}, {25, 25}, {6, 25}, {6, 5}}},
     1},
    {"an edge across the box between far points", {{{-5, 5}, {15, 5}, {15, 20}, {-5, 20}}}, 1},
    {"a run that starts at the first point", {{{20, 20}, {20, 30}, {5, 5}, {9, 5}}}, 1},
    {"a run past the last point into the first", {{{30, 9}, {5, 9}, {5, 1}, {30, 1}, {40, 5}}}, 1},
    {"two coasts whose far runs cross",
     {{{5, 2}, {40, 2}, {40, 8}, {5, 8}}, {{8, 1}, {8, 9}, {30, 20}, {50, 5}, {30, -10}}},
     2},
    {"rings within the frame", {box_points(-0.5, 10.5, -0.5, 10.5), box_points(3, 4, 3, 4)}, 2},
    {"two far runs that leave and come back on one line", {TWO_RUNS_ON_ONE_LINE}, 1},
};

TEST(FarRuns, TheAreaInTheBoxStaysTheSame)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rings original = rings_of(c.rings);
        Rings shortened = shorten_far_runs(original, BOX, MARGIN);
        EXPECT_EQ(shortened.size(), c.rings_left);
        expect_same_area_in_box(original, shortened);
        EXPECT_EQ(points_of(shorten_far_runs(original, BOX, MARGIN, 4)), points_of(shortened));
    }
}

TEST(FarRuns, WhatLiesBeyondTheFrameIsReplacedAndWhatLiesWithinItKept)
{
    // A thinned continent: a dense coast across the box, then a long way round far from it.
    Points coast;
    for (int i = 0; i <= 100; ++i)
        coast.push_back({11.5 - 0.13 * i, 5 + 0.01 * (i % 7)});
    for (int i = 0; i < 200; ++i)
        coast.push_back({-3.0 - i, 5.0 + (i % 2) * 40});
    coast.push_back({-210, -60});
    coast.push_back({60, -60});
    Rings original = rings_of({coast});
    Rings shortened = shorten_far_runs(original, BOX, MARGIN);
    ASSERT_EQ(shortened.size(), 1u);
    // The coast within the frame as it was, in order, then the far run's two
    // ends and its path's corners.
    Points within;
    for (const Point& p : coast)
        if (BBox(-1, 11, -1, 11).contains(p))
            within.push_back(p);
    const Points& kept = shortened[0].points;
    ASSERT_LE(kept.size(), within.size() + 2 + 4);
    auto first = std::find(kept.begin(), kept.end(), within[0]);
    ASSERT_GE(static_cast<std::size_t>(kept.end() - first), within.size());
    EXPECT_TRUE(std::equal(within.begin(), within.end(), first));
    expect_same_area_in_box(original, shortened);
}

TEST(FarRuns, PathsLeaveTheRepairNothingInDoubt)
{
    // Paths straight between each run's ends would run along each other there.
    Rings shortened = shorten_far_runs(rings_of({TWO_RUNS_ON_ONE_LINE}), BOX, MARGIN);
    ASSERT_EQ(shortened.size(), 1u);
    EXPECT_NE(untangle(shortened[0].points).shape, RingShape::Unsure);
}

} // namespace
