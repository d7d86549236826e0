#include "geometry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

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
    BBox a(0, 1, 0, 1), b(1, 2, 0, 1);
    EXPECT_FALSE(a.intersects(b));
    EXPECT_FALSE(b.intersects(a));
    EXPECT_TRUE(a.intersects(BBox(0.5, 2, 0.5, 2)));
    EXPECT_TRUE(a.contains(1, 0.5));
    EXPECT_TRUE(b.contains(1, 0.5));
    EXPECT_FALSE(a.contains(1.0000001, 0.5));
}

TEST(Vec2, AngleTo)
{
    struct Case {
        const char* name;
        Vec2 to;
        double expected;
    };
    const Case cases[] = {
        {"left turn", {0, 1}, M_PI / 2},
        {"right turn", {0, -1}, -M_PI / 2},
        {"reversal", {-1, 0}, M_PI},
        {"same direction", {2, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(Vec2(1, 0).angle_to(c.to), c.expected, 1e-12);
    }
}

TEST(Vec2, NearlyParallelVectorsGiveAnAngleNotNaN)
{
    Vec2 a(0.1, 0.3), b(0.2, 0.6000000000000001);
    EXPECT_FALSE(std::isnan(a.angle_to(b)));
    EXPECT_NEAR(a.angle_to(b), 0, 1e-6);
}

TEST(Vec2, Arithmetic)
{
    gpc_vertex a{1, 2}, b{4, 6};
    Vec2 d(a, b);
    EXPECT_EQ(d.x, 3);
    EXPECT_EQ(d.y, 4);
    EXPECT_DOUBLE_EQ(d.normalized().x, 0.6);
    EXPECT_EQ((Vec2(a) + d * 0.5).x, 2.5);
    EXPECT_EQ((d / 2.0).y, 2);
    EXPECT_EQ(d.dot(Vec2(1, 1)), 7);
    EXPECT_EQ(d.cross(Vec2(1, 0)), -4);
}
