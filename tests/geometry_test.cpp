/*
 * Pins down how the bounding box treats its edges, its tolerance and its empty state. Containment
 * is exact and includes the edges, intersection needs more than a shared edge, and approx_equals
 * and edge_code forgive a tiny difference. A default box is empty and leaves any box it is joined
 * with unchanged.
 */
#include "geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>


TEST(BBox, EmptyBoxIsSetByTheFirstPoint)
{
    BBox box;
    box.expand(3, 4);
    EXPECT_EQ(box.west, 3);
    EXPECT_EQ(box.east, 3);
    EXPECT_EQ(box.south, 4);
    EXPECT_EQ(box.north, 4);
}

TEST(BBox, ExpandByBoxIsTheUnion)
{
    BBox box(1, 2, 3, 4);
    box.expand(BBox());
    EXPECT_TRUE(box.approx_equals(BBox(1, 2, 3, 4)));
    box.expand(BBox(0, 1.5, 3.5, 5));
    EXPECT_TRUE(box.approx_equals(BBox(0, 2, 3, 5)));
    BBox empty;
    empty.expand(box);
    EXPECT_TRUE(empty.approx_equals(box));
}

TEST(BBox, ApproxEqualsUsesAStrictTolerance)
{
    BBox box(10, 11, 20, 21);
    // A difference of 9e-8 still matches and one of 2e-7 does not, so the tolerance lies between
    // them.
    EXPECT_TRUE(box.approx_equals(BBox(10.00000009, 11, 20, 21)));
    EXPECT_FALSE(box.approx_equals(BBox(10, 11, 20, 21.0000002)));
    EXPECT_FALSE(BBox().approx_equals(box));
    EXPECT_TRUE(BBox().approx_equals(BBox()));
}

TEST(BBox, EdgeCode)
{
    struct Case {
        const char* name;
        double x, y;
        int expected;
    };
    // A corner sets two bits at once. The test is against the line through an edge, not the edge's
    // own stretch: (10, 19) lies south of the box and still reports west.
    const Case cases[] = {
        {"near west edge", 10.00000005, 20.5, EDGE_WEST},
        {"north-east corner", 11, 21, EDGE_NORTH | EDGE_EAST},
        {"south-west corner", 10, 20, EDGE_SOUTH | EDGE_WEST},
        {"inside", 10.5, 20.5, 0},
        {"outside on the west line", 10, 19, EDGE_WEST},
        {"just beyond the tolerance", 10.0000002, 20.5, 0},
    };
    BBox box(10, 11, 20, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.edge_code(c.x, c.y), c.expected);
    }
}

TEST(BBox, BoxesSharingAnEdgeDoNotIntersectButContainIt)
{
    // The boxes meet on x = 1, where their overlap has no width. A point on that line nevertheless
    // belongs to both.
    BBox a(0, 1, 0, 1), b(1, 2, 0, 1);
    EXPECT_FALSE(a.intersects(b));
    EXPECT_FALSE(b.intersects(a));
    EXPECT_TRUE(a.intersects(BBox(0.5, 2, 0.5, 2)));
    EXPECT_TRUE(a.contains(1, 0.5));
    EXPECT_TRUE(b.contains(1, 0.5));
    EXPECT_FALSE(a.contains(1.0000001, 0.5));
}

TEST(BBox, ContainsABox)
{
    BBox box(0, 10, 0, 10);
    EXPECT_TRUE(box.contains(BBox(0, 10, 0, 10)));
    EXPECT_TRUE(box.contains(BBox(2, 3, 4, 5)));
    EXPECT_FALSE(box.contains(BBox(-1, 3, 4, 5)));
    EXPECT_FALSE(box.contains(BBox(2, 3, 4, 10.5)));
}
