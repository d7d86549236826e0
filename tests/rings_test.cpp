/*
 * Checks the helpers that work on rings of points: comparison with a box, clean-up, orientation,
 * reuse of buffers, statistics and containment. The sign of the signed area ties several of them
 * together: positive is counter-clockwise, and append_oriented turns shells that way and holes the
 * other. The containment test has no table of answers; it holds the call for many points against
 * the call for one.
 */
#include "fixtures.h"
#include "rings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

TEST(Rings, EqualsBox)
{
    BBox box(10, 11, 20, 21);
    struct Case {
        const char* name;
        std::vector<Points> rings;
        bool expected;
    };
    // Offsets of up to 0.00000005 pass and 0.00000011 fails. The diamond touches all four sides
    // without having a corner of the box, so each corner has to be matched. The last row has no
    // first ring to look at.
    const Case cases[] = {
        {"the box", {box_points(10, 11, 20, 21)}, true},
        {"corners in another order", {{{11, 21}, {10, 21}, {10, 20}, {11, 20}}}, true},
        {"within the tolerance", {box_points(10.00000005, 11, 20, 20.99999995 + 0.00000001)}, true},
        {"a tolerance off", {box_points(10, 11.00000011, 20, 21)}, false},
        {"fifth vertex", {{{10, 20}, {11, 20}, {11, 21}, {10, 21}, {10, 20}}}, false},
        {"two rings", {box_points(10, 11, 20, 21), box_points(10, 11, 20, 21)}, false},
        {"diamond touching every side", {{{10.5, 20}, {11, 20.5}, {10.5, 21}, {10, 20.5}}}, false},
        {"quadrilateral cut through a corner", {{{10, 20}, {11, 20}, {11, 21}, {10.2, 21}}}, false},
        {"no ring", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(equals_box(rings_of(c.rings), box), c.expected);
    }
}

TEST(Rings, DropRepeatedPoints)
{
    struct Case {
        const char* name;
        Points points;
        Points expected;
    };
    // Repeats are dropped between neighbours and also between the end and the start: in the third
    // row both trailing {0, 0} go, as the ring closes by itself. A ring of one point repeated
    // keeps that point and does not become empty.
    const Case cases[] = {
        {"none", {{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"consecutive", {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"closing repeat", {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 0}}, {{0, 0}, {1, 0}, {1, 1}}},
        {"one point many times", {{2, 2}, {2, 2}, {2, 2}}, {{2, 2}}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Points points = c.points;
        drop_repeated_points(points);
        EXPECT_THAT(points, testing::Pointwise(SamePoint(), c.expected));
    }
}

TEST(Rings, OrientationBySignedArea)
{
    EXPECT_GT(signed_area2(box_points(0, 1, 0, 1)), 0);
    EXPECT_LT(signed_area2({{0, 1}, {1, 1}, {1, 0}, {0, 0}}), 0);
    EXPECT_EQ(signed_area2({{0, 0}, {1, 1}}), 0);
    // The function returns twice the area: 2 by 1 degrees gives 4.
    EXPECT_DOUBLE_EQ(signed_area2(box_ring(BBox(139, 141, 35, 36)).points), 4.0);
}

TEST(Rings, AnAppendedRingRunsTheWayItsAreaSays)
{
    // A sliver whose signed area is a rounding error one way round and none
    // the other (GEOS's clip of a sliver from a repair, found by fuzz_clip):
    // no way round holds it, so it has no area to keep.
    const Point a{140.15625, 35.859375}, b{140.10416666666666, 35.8203125}, c{140.10416666666663, 35.820312499999979};
    // Two starting points for each way round, since the rounding of the sum depends on the order
    // of its terms.
    for (const Points& sliver : {Points{a, b, c}, Points{a, c, b}, Points{b, c, a}, Points{c, b, a}})
        for (bool hole : {false, true}) {
            Rings out;
            // Refusing the sliver is allowed; once appended, its sign has to agree with the kind
            // of ring.
            if (append_oriented(out, sliver, hole)) {
                EXPECT_EQ(signed_area2(out[0].points) > 0, !hole);
            }
        }
    Rings out;
    // A clockwise ring given as a shell is turned round, and below a counter-clockwise one given
    // as a hole.
    ASSERT_TRUE(append_oriented(out, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, false));
    EXPECT_GT(signed_area2(out[0].points), 0);
    ASSERT_TRUE(append_oriented(out, box_points(0, 1, 0, 1), true));
    EXPECT_LT(signed_area2(out[1].points), 0);
}

TEST(Rings, RecycledBuffersComeBackButACoastsIsLetGo)
{
    // On a thread of its own, whose spares are only these.
    std::thread([] {
        // One buffer small enough to keep and one of 100,000 points that is not.
        Rings rings = rings_of({box_points(0, 1, 0, 1), Points(100000, Point{})});
        const Point* small = rings[0].points.data();
        recycle(rings);
        EXPECT_TRUE(rings.empty());
        std::vector<Point> spare = spare_points();
        // The same address shows that the allocation was reused; the vector comes back empty but
        // with its capacity.
        EXPECT_EQ(spare.data(), small);
        EXPECT_TRUE(spare.empty());
        // No capacity means no second spare: the large buffer was freed, not kept.
        EXPECT_EQ(spare_points().capacity(), 0u);
        // What comes of a spare is what the copy asks for.
        Rings out;
        ASSERT_TRUE(append_oriented(out, box_points(0, 2, 0, 2), false));
        EXPECT_THAT(out[0].points, testing::ElementsAre(Point{0, 0}, Point{2, 0}, Point{2, 2}, Point{0, 2}));
    }).join();
}

TEST(Rings, Statistics)
{
    Rings rings = rings_of({box_points(0, 1, 0, 1), {{0, 0}, {1, 0}, {0, 1}}});
    Printed printed = printed_by([&] {
        print_statistics(rings);
        // An empty list of rings still prints its line, with zeros.
        print_statistics({});
    });
    EXPECT_EQ(printed.err, "Contour=2 Vertices=7\nContour=0 Vertices=0\n");
}

TEST(Rings, ContainsPointsAsEachIsContained)
{
    // A comb: concave, with horizontal edges, and points on its vertices, on
    // its edges and at the heights of its vertices.
    const std::vector<Point> comb = {{0, 0}, {10, 0}, {10, 10}, {8, 10}, {8, 2}, {6, 2}, {6, 10}, {4, 10},
                                     {4, 2}, {2, 2}, {2, 10}, {0, 10}};
    std::vector<Point> points;
    // Steps of a half from -1 to 12 both ways. Halves are exact in binary, so points meant for an
    // edge or a vertex lie exactly on it.
    for (int i = -2; i <= 24; ++i)
        for (int j = -2; j <= 24; ++j)
            points.push_back({i * 0.5, j * 0.5});
    points.push_back({5, 1e-12});
    // The empty ring and the comb run backwards are compared too, so neither a missing edge nor
    // the direction may make the two functions differ.
    for (const std::vector<Point>& ring : {comb, std::vector<Point>{}, std::vector<Point>(comb.rbegin(), comb.rend())}) {
        std::vector<unsigned char> held = ring_contains_points(ring, points);
        ASSERT_EQ(held.size(), points.size());
        // Only agreement is asked for, also on the border, where the test does not say which
        // answer is right.
        for (std::size_t k = 0; k < points.size(); ++k)
            EXPECT_EQ(held[k] != 0, ring_contains(ring, points[k].x, points[k].y)) << points[k].x << " " << points[k].y;
    }
}
