#include "clip.h"
#include "normalize.h"
#include "fixtures.h"
#include "level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

Rings normalized(const std::vector<Points>& rings)
{
    return normalize_even_odd(rings_of(rings));
}

bool runs_counter_clockwise(const Ring& ring)
{
    return ring_area(ring.points) > 0;
}

} // namespace

TEST(Clip, EmptySetGivesEmptySet)
{
    EXPECT_TRUE(clip({}, BBox(0, 1, 0, 1)).empty());
}

TEST(Clip, RingInsideTheBoxComesBackWhole)
{
    Points triangle = {{0.2, 0.2}, {0.8, 0.2}, {0.5, 0.9}};
    Rings clipped = clip(rings_of({triangle}), BBox(0, 1, 0, 1));
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_EQ(clipped[0].points.size(), 3u);
    EXPECT_NEAR(covered_area(clipped), 0.21, 1e-12);
}

TEST(Clip, RingCoveringTheBoxGivesItsFourCorners)
{
    BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    Points around = {{139, 35}, {141, 35}, {141.5, 36}, {140, 36.5}, {139, 36}};
    Rings clipped = clip(rings_of({around}), box);
    EXPECT_TRUE(equals_box(clipped, box));
    for (const Point& v : clipped[0].points) {
        EXPECT_TRUE(v.x == box.west || v.x == box.east);
        EXPECT_TRUE(v.y == box.south || v.y == box.north);
    }
}

TEST(Clip, ABoxWhollyInsideOrOutsideAnAreaComesBackAsTheClipGivesIt)
{
    // As the clip returns a covered box: counter-clockwise from the south-east corner.
    const BBox box(1, 2, 1, 2);
    const Points corners = {{2, 1}, {2, 2}, {1, 2}, {1, 1}};
    struct Case {
        const char* what;
        std::vector<Points> group; // an outer ring and its holes
        bool covered;
    };
    const Case cases[] = {
        {"an area all around", {{{0, 0}, {3, 0}, {3.5, 1.5}, {3, 3}, {0, 3}}}, true},
        {"an area whose edges run along the box's border, as a quarter's do",
         {{{1, 0.5}, {2, 0.5}, {2, 1}, {2, 2}, {1.5, 2}, {1, 2}, {1, 1}}}, true},
        {"an area beside the box, sharing its border", {{{2, 1}, {3, 1}, {3, 2}, {2, 2}, {2.5, 1.5}}}, false},
        {"a hole that holds the box", {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{0.5, 0.5}, {0.5, 2.5}, {2.5, 2.5}, {2.5, 0.5}}},
         false},
        {"a hole beside the box", {{{0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{2.5, 0.5}, {2.5, 2.5}, {3.5, 2.5}, {3.5, 0.5}}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rings group = rings_of({c.group[0]});
        for (std::size_t i = 1; i < c.group.size(); ++i)
            group.push_back({c.group[i], true});
        Rings clipped = clip(group, box);
        if (!c.covered) {
            EXPECT_TRUE(clipped.empty());
            continue;
        }
        ASSERT_EQ(clipped.size(), 1u);
        EXPECT_THAT(clipped[0].points, testing::Pointwise(SamePoint(), corners));
    }
}

TEST(Clip, KeepsInputVerticesAndPutsNewOnesOnTheBox)
{
    Points crossing = {{-1, 0.25}, {0.5, 0.3}, {2, 0.25}, {2, 0.75}, {-1, 0.75}};
    BBox box(0, 1, 0, 1);
    Rings clipped = clip(rings_of({crossing}), box);
    ASSERT_EQ(clipped.size(), 1u);
    const Ring& ring = clipped[0];
    bool kept = false;
    for (const Point& p : ring.points) {
        bool input = p.x == 0.5 && p.y == 0.3;
        kept = kept || input;
        if (!input) {
            EXPECT_NE(box.edge_code(p), 0);
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(runs_counter_clockwise(ring));
}

TEST(Clip, RingsAlongTheBoxEdges)
{
    BBox box(0, 1, 0, 1);
    // The box itself, a ring sharing its south edge, and one touching it from outside.
    EXPECT_TRUE(equals_box(clip(rings_of({box_points(0, 1, 0, 1)}), box), box));
    EXPECT_NEAR(covered_area(clip(rings_of({box_points(0.2, 0.6, 0, 0.5)}), box)), 0.2, 1e-12);
    EXPECT_TRUE(clip(rings_of({box_points(1, 2, 0, 1)}), box).empty());
}

TEST(Clip, HolesStayWithTheirShell)
{
    Rings set = normalized({box_points(0, 10, 0, 10), box_points(4, 6, 4, 6)});
    ASSERT_EQ(set.size(), 2u);
    Rings clipped = clip(set, BBox(3, 7, 3, 7));
    ASSERT_EQ(clipped.size(), 2u);
    EXPECT_FALSE(clipped[0].hole);
    EXPECT_TRUE(clipped[1].hole);
    EXPECT_TRUE(runs_counter_clockwise(clipped[0]));
    EXPECT_FALSE(runs_counter_clockwise(clipped[1]));
    EXPECT_NEAR(covered_area(clipped), 16 - 4, 1e-12);
    // A box inside the hole holds nothing.
    EXPECT_TRUE(clip(set, BBox(4.5, 5.5, 4.5, 5.5)).empty());
}

TEST(Clip, ALakeAcrossTheSideKeepsItsAreaWhereThinningLaysTheShellOnIt)
{
    // Past the box's east side the coast's points run along the meridian of
    // the lake's east edge, which thinning joins straight along that edge.
    // The shell and its hole as the walk holds them (the level file keeps no holes).
    Rings set = read_level_file(std::string(FIXTURE_DIR) + "/lake_across_a_side/level1.gpc");
    ASSERT_EQ(set.size(), 2u);
    set[1].hole = true;
    const BBox box(52.96875, 53.0859375, 67.763671875, 67.8515625);
    ClipShortcuts whole;
    whole.thinning = false;
    double expected = covered_area(clip(set, box, 1, whole));
    for (bool own_clip : {true, false}) {
        SCOPED_TRACE(own_clip ? "our clip, GEOS's where it declines" : "GEOS's clip");
        ClipShortcuts shortcuts;
        shortcuts.own_clip = own_clip;
        Rings clipped = clip(set, box, 1, shortcuts);
        EXPECT_NEAR(covered_area(clipped), expected, 1e-12);
    }
}

TEST(Clip, ACoastsManyLakesGoToThePieceThatHoldsThem)
{
    // An L with a square in its crook, joined beyond the box's east side: the
    // box cuts them apart, and the square lies within the L's extent. Their
    // sides have many points and they hold 75 lakes: enough for the lakes to
    // be placed by an index.
    const Points corners = {{2, 2},   {38, 2},  {38, 20}, {26, 20}, {26, 26}, {14, 26},
                            {14, 14}, {34, 14}, {34, 8},  {8, 8},   {8, 28},  {2, 28}};
    Points shell;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point &a = corners[i], &b = corners[(i + 1) % corners.size()];
        int steps = static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 0.2);
        for (int k = 0; k < steps; ++k)
            shell.push_back(a + (b - a) * (static_cast<double>(k) / steps));
    }
    std::vector<Points> rings = {shell};
    auto lake = [&](double x, double y) { rings.push_back(box_points(x, x + 0.5, y, y + 0.5)); };
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 16; ++j)
            lake(3 + 2 * i, 10 + j); // in the L's upright
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 2; ++j)
            lake(10 + 2 * i, 3 + 2 * j); // in its foot
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            lake(15 + 2 * i, 15 + 2 * j); // in the square
    Rings clipped = clip(normalized(rings), BBox(1, 29, 1, 29));
    int polygons = 0, holes = 0;
    const Ring* polygon = nullptr;
    for (const Ring& ring : clipped) {
        if (!ring.hole) {
            polygon = &ring;
            ++polygons;
            continue;
        }
        ++holes;
        ASSERT_NE(polygon, nullptr);
        Point inside = (ring.points[0] + ring.points[1]) / 2.0;
        EXPECT_TRUE(ring_contains(polygon->points, inside.x, inside.y));
    }
    EXPECT_EQ(polygons, 2);
    EXPECT_EQ(holes, 75);
    EXPECT_NEAR(covered_area(clipped), 27 * 6 + 6 * 20 + 12 * 12 + 3 * 6 - 75 * 0.25, 1e-9);
}

TEST(Clip, ASliverAlongTheBoxsDiagonalLeavesNoRingWithoutArea)
{
    // A ring of almost no area across the box from corner to corner: its clip
    // through both corners has its points on one line (found by fuzzing).
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    Rings sliver = {{{{139.78271484375, 35.5792236328125},
                       {139.62793508287294, 35.463138812154703},
                       {139.62793508287294, 35.463138812154696},
                       {140.36865234375, 36.0186767578125}},
                      false}};
    for (const Ring& ring : clip(sliver, box)) {
        EXPECT_GE(ring.points.size(), 3u);
        EXPECT_NE(signed_area2(ring.points), 0);
    }
}

TEST(Clip, ASliverWhoseWayRoundIsInDoubtIsClippedAsGeosClipsIt)
{
    // A needle from far beyond the box to a point inside it, its area within
    // rounding of none (found by fuzzing): taken to run clockwise, the clip
    // of our own gave the box without it.
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    Rings sliver = {{{{226.40625, 59.8828125},
                      {140.09543667987126, 35.713192854048032},
                      {140.09543667987128, 35.713192854048039}},
                     false}};
    ClipShortcuts geos_only;
    geos_only.own_clip = false;
    Rings ours = clip(sliver, box), theirs = clip(sliver, box, 1, geos_only);
    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i)
        EXPECT_EQ(ours[i].points, theirs[i].points);
    EXPECT_LT(std::fabs(ring_area(ours.empty() ? Points{} : ours[0].points)), 1e-9);
}

TEST(RingTurn, ASliverWithinRoundingOfNoAreaIsInDoubt)
{
    EXPECT_EQ(ring_turn(box_points(0, 1, 0, 1)), RingTurn::CounterClockwise);
    EXPECT_EQ(ring_turn({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), RingTurn::Clockwise);
    EXPECT_EQ(ring_turn({{226.40625, 59.8828125}, {140.09543667987126, 35.713192854048032},
                         {140.09543667987128, 35.713192854048039}}),
              RingTurn::Unsure);
    EXPECT_EQ(ring_turn({{0, 0}, {1, 1}, {2, 2}}), RingTurn::Unsure);
    // A long thin ring that is no sliver: a metre wide, a thousand kilometres long.
    EXPECT_EQ(ring_turn(box_points(0, 10, 0, 1e-5)), RingTurn::CounterClockwise);
}

TEST(Clip, HolesTouchingAtAPointClipAgainLikeTheWhole)
{
    // Two lakes meet at (5, 5) and both leave the box: GEOS joins the land
    // around them into one ring through (5, 5) twice, which a second clip (the
    // next quarter's) used to turn into the lakes themselves.
    Rings set = normalized({box_points(0, 10, 0, 10), {{5, 5}, {1, 6}, {1, 4}}, {{5, 5}, {9, 4}, {9, 6}}});
    Rings clipped = clip(set, BBox(3, 7, 3, 7));
    for (const BBox& quarter : {BBox(3, 5, 3, 5), BBox(4, 6, 4, 6), BBox(4.5, 5.5, 4, 7), BBox(5, 7, 4, 6)}) {
        Rings again = clip(clipped, quarter);
        EXPECT_NEAR(covered_area(again), covered_area(clip(set, quarter)), 1e-12);
        for (const Ring& ring : again)
            EXPECT_FALSE(ring.hole);
    }
}
