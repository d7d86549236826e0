#include "normalize.h"

#include "clip.h"
#include "extractor.h"
#include "fixtures.h"
#include "geos_rings.h"

#include <algorithm>
#include <cmath>

namespace {

const RepairShortcuts geos_alone{false, false};

Rings normalized(const std::vector<Points>& rings)
{
    return normalize_even_odd(rings_of(rings));
}

// The even-odd areas the two repairs leave in the box differ by nothing.
void expect_same_area(const Rings& rings, const BBox& box, int jobs = 1)
{
    Geometry ours = make_area(clip(normalize_even_odd(rings, jobs), box));
    Geometry theirs = make_area(clip(normalize_even_odd(rings, jobs, geos_alone), box));
    ASSERT_EQ(ours == nullptr, theirs == nullptr);
    if (!ours)
        return;
    Geometry difference(GEOSSymDifference_r(geos(), ours.get(), theirs.get()));
    ASSERT_TRUE(difference);
    EXPECT_LT(area_of(difference.get()), 1e-12 * (1 + area_of(theirs.get())));
    EXPECT_NEAR(area_of(ours.get()), area_of(theirs.get()), 1e-9);
}

} // namespace

TEST(Normalize, RepairsInvalidRingsByTheEvenOddRule)
{
    struct Case {
        const char* name;
        Points ring;
        double area;
        int rings;
    };
    const Case cases[] = {
        {"figure-8", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 2.0, 2},
        {"zero-width spike", {{0, 0}, {1, 0}, {1, 1}, {1, 3}, {1, 1}, {0, 1}}, 1.0, 1},
        {"twisted quadrilateral", {{0, 0}, {4, 0}, {0, 4}, {4, 4}}, 8.0, 2},
        {"repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}}, 1.0, 1},
        {"collapsed", {{0, 0}, {1, 1}, {0, 0}}, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rings set = normalized({c.ring});
        EXPECT_NEAR(covered_area(set), c.area, 1e-12);
        EXPECT_EQ(static_cast<int>(set.size()), c.rings);
        // The repaired set clips like any valid one.
        EXPECT_NEAR(covered_area(clip(set, BBox(-1, 5, -1, 5))), c.area, 1e-12);
    }
}

TEST(Normalize, LeavesValidSeparateRingsUntouched)
{
    Points clockwise = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Points apart = {{5, 5}, {6, 5}, {6, 6}};
    Rings set = normalized({clockwise, apart});
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].points[1].y, 1);
    EXPECT_EQ(set[1].points.size(), 3u);
    // Rings that only touch at a corner (a level file's pieces) keep their vertices, each its own polygon.
    Points touching = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    Rings touched = normalized({clockwise, touching, apart});
    ASSERT_EQ(touched.size(), 3u);
    EXPECT_EQ(touched[0].points, Points(clockwise.rbegin(), clockwise.rend()));
    EXPECT_EQ(touched[1].points, touching);
}

TEST(Normalize, NestedAndOverlappingRingsBecomeTheirEvenOddArea)
{
    struct Case {
        const char* name;
        std::vector<Points> rings;
        double area;
        int holes;
    };
    const Case cases[] = {
        {"ring in a ring", {box_points(0, 10, 0, 10), box_points(2, 4, 2, 4)}, 96, 1},
        {"inner ring listed first", {box_points(2, 4, 2, 4), box_points(0, 10, 0, 10)}, 96, 1},
        {"three nested", {box_points(0, 10, 0, 10), box_points(1, 9, 1, 9), box_points(2, 3, 2, 3)}, 100 - 64 + 1, 1},
        {"two overlapping", {box_points(0, 2, 0, 2), box_points(1, 3, 1, 3)}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rings set = normalized(c.rings);
        EXPECT_NEAR(covered_area(set), c.area, 1e-9);
        int holes = 0;
        for (const Ring& ring : set)
            holes += ring.hole ? 1 : 0;
        EXPECT_EQ(holes, c.holes);
        ASSERT_FALSE(set.empty());
        EXPECT_FALSE(set[0].hole);
    }
}

TEST(Normalize, AMainlandsManyLakesBecomeItsHoles)
{
    // A mainland with a grid of lakes as even-odd rings, as a vector source's
    // polygon gives them; among them an island in a lake with a pond on it, two
    // lakes that touch, and one on the coast. With more lakes than the overlays
    // are taken for, the lakes become holes without one.
    std::vector<Points> rings = {box_points(0, 330, 0, 330)};
    double lakes = 0;
    for (int i = 0; i < 33; ++i)
        for (int j = 0; j < 33; ++j) {
            rings.push_back(box_points(10 * i + 5, 10 * i + 8, 10 * j + 5, 10 * j + 8));
            lakes += 9;
        }
    rings.push_back(box_points(6, 7, 6, 7)); // an island in the first lake
    rings.push_back(box_points(6.25, 6.75, 6.25, 6.75)); // a pond on the island
    rings.push_back(box_points(8, 9, 5, 6)); // a lake touching the first along its side
    rings.push_back(box_points(-1, 1, 50, 52)); // a bay across the coast
    double expected = 330 * 330 - lakes + 1 - 0.25 - 1 - 2 + 2;
    for (int jobs : {1, 4}) {
        Rings set = normalize_even_odd(rings_of(rings), jobs);
        EXPECT_NEAR(covered_area(set), expected, 1e-9);
        EXPECT_FALSE(set[0].hole);
        // The result is what GEOS takes for valid: a second normalisation keeps it.
        EXPECT_NEAR(covered_area(normalize_even_odd(set)), expected, 1e-9);
        EXPECT_NEAR(covered_area(clip(set, BBox(4, 10, 4, 10))), 36 - 9 + 1 - 0.25 - 1, 1e-9);
        // Each hole lies in its own polygon: the pond is the island's, not the mainland's.
        for (auto [first, end] : ring_groups(set))
            EXPECT_TRUE(checked(GEOSisValid_r(geos(), group_polygon(set, first, end).get()), "isValid"))
                << "the group of ring " << first << " with " << end - first - 1 << " holes";
    }
}

// A coast of more points than a ring's repair waits for its meeting set with:
// its twist, the islands across it (one turning its way, one against it), a
// lake within it and an island on one of its vertices are cut at once, and
// give GEOS's area; alone, the coast is repaired as any ring.
TEST(Normalize, ACoastAndTheIslandsAcrossItAreCutAtOnce)
{
    Points coast = wavy_coast(20000, 200);
    std::swap(coast[5000], coast[5001]);
    Points across = box_points(9.5, 11, -0.5, 0.5);
    Points against = box_points(-11, -9.5, -0.5, 0.5);
    std::reverse(against.begin(), against.end());
    // On the crest of a wave, pointing out to sea.
    const Point crest = coast[15025];
    Point out = crest / std::hypot(crest.x, crest.y), along{-out.y, out.x};
    Points on_vertex = {crest, crest + out * 3 + along * 3, crest + out * 3 - along * 3};
    const BBox all(-14, 14, -14, 14);
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        expect_same_area(rings_of({coast, across, against, box_points(-1, 1, -1, 1), on_vertex}), all, jobs);
        expect_same_area(rings_of({coast}), all, jobs);
    }
}

TEST(Normalize, RepairEachRingKeepsValidPolygonsAndSplitsInvalidOnes)
{
    Rings valid = rings_of({box_points(0, 10, 0, 10), box_points(2, 4, 2, 4)});
    valid[1].hole = true;
    Rings kept = repair_each_ring(valid);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[1].hole);
    // A bow-tie shell with a hole in one of its triangles: each ring repaired on
    // its own, and the even-odd merge of the pieces gives the polygon's area.
    Rings bowtie = rings_of({{{0, 0}, {4, 4}, {4, 0}, {0, 4}}, box_points(0.5, 1, 1.5, 2.5)});
    bowtie[1].hole = true;
    Rings pieces = repair_each_ring(bowtie, 2);
    for (const Ring& ring : pieces)
        EXPECT_FALSE(ring.hole);
    EXPECT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(covered_area(normalize_even_odd(pieces)), 8 - 0.5, 1e-12);
}

namespace {

const BBox unit(0, 1, 0, 1);

struct Case {
    const char* name;
    std::vector<Points> rings;
};

const Case cases[] = {
    // A large square whose east side twists across itself far from the box.
    {"a ring crossing itself far outside the box",
     {{{-10, -10}, {10, -10}, {10, 8}, {9, 9.5}, {9, 8.5}, {10, 10}, {-10, 10}}}},
    {"a ring crossing itself inside the box", {{{-1, -1}, {2, -1}, {0.4, 0.6}, {0.6, 0.6}, {-1, 2}}}},
    {"a lake touching its shore", {box_points(-1, 2, -1, 2), {{0.5, -1}, {0.8, 0.5}, {0.2, 0.5}}}},
    {"two islands touching at a vertex", {{{0.2, 0.2}, {0.5, 0.5}, {0.2, 0.6}}, {{0.5, 0.5}, {0.8, 0.4}, {0.8, 0.8}}}},
    {"a box inside a ring", {box_points(-5, 5, -5, 5)}},
    {"an island overlapping the mainland", {box_points(-1, 0.5, -1, 2), box_points(0.4, 0.8, 0.2, 0.4)}},
};

TEST(Normalize, OwnRepairGivesGeossAreaInTheBox)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_same_area(rings_of(c.rings), unit);
    }
}

// The bundled samples as the extraction reads them, smoothed and thinned:
// each level comes out of either repair as the same area.
TEST(Normalize, BundledSamplesGiveGeossAreaInTheBox)
{
    const SampleBox samples[] = {
        {"tokyo.b", BBox(139, 141, 34.5, 36.5)},
        {"world_i.b", BBox(0, 40, 35, 70)},
        {"world_i.b", BBox(95, 130, -11, 25)},
    };
    for (const SampleBox& sample : samples) {
        SCOPED_TRACE(sample.file);
        RingPreparation preparation{
            true, BBox(sample.box.west - 2, sample.box.east + 2, sample.box.south - 2, sample.box.north + 2)};
        ShorelineLevels levels =
            read_shoreline_levels(std::string(SAMPLE_DIR) + "/" + sample.file, sample.box, -1, 5, &preparation);
        for (int level = 1; level <= LEVELS; ++level) {
            SCOPED_TRACE(level);
            expect_same_area(levels.rings[level - 1], sample.box, 4);
        }
    }
}

} // namespace
