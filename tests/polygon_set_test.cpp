/*
 * Exercises polygon sets and their contours on small rings written by hand. Tables of named cases
 * run under SCOPED_TRACE, so a failure tells which row broke, and two helpers turn contours and
 * rings into plain pairs that compare exactly and print readably. The last test works on the set's
 * own memory: contours taken from a set are views, and an edit through one shows in the polygon.
 */
#include "fixtures.h"
#include "polygon_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::vector<std::pair<double, double>> vertices(const Contour& c)
{
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < c.size(); ++i)
        out.emplace_back(c[i].x, c[i].y);
    return out;
}

std::vector<std::pair<double, double>> pairs(const Ring& ring)
{
    std::vector<std::pair<double, double>> out;
    for (const gpc_vertex& v : ring)
        out.emplace_back(v.x, v.y);
    return out;
}

} // namespace

TEST(PolygonSet, EqualsBox)
{
    // The arguments are the x range, then the y range: x from 10 to 11, y from 20 to 21.
    BBox box(10, 11, 20, 21);
    struct Case {
        const char* name;
        std::vector<Ring> rings;
        bool expected;
    };
    // An offset of 0.00000005 still passes and one of 0.00000011 does not, so the tolerance lies
    // between them. The diamond and the cut quadrilateral have four vertices and the box's exact
    // extent, so comparing extents or counting vertices would not be enough to refuse them.
    const Case cases[] = {
        {"the box", {box_ring(10, 11, 20, 21)}, true},
        {"corners in another order", {{{11, 21}, {10, 21}, {10, 20}, {11, 20}}}, true},
        {"within the tolerance", {box_ring(10.00000005, 11, 20, 20.99999995 + 0.00000001)}, true},
        {"a tolerance off", {box_ring(10, 11.00000011, 20, 21)}, false},
        {"fifth vertex", {{{10, 20}, {11, 20}, {11, 21}, {10, 21}, {10, 20}}}, false},
        {"two rings", {box_ring(10, 11, 20, 21), box_ring(10, 11, 20, 21)}, false},
        {"diamond touching every side", {{{10.5, 20}, {11, 20.5}, {10.5, 21}, {10, 20.5}}}, false},
        {"quadrilateral cut through a corner", {{{10, 20}, {11, 20}, {11, 21}, {10.2, 21}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(make_set(c.rings)->equals_box(box), c.expected);
    }
}

TEST(PolygonSet, IsEmptyAndStatistics)
{
    PolygonSet empty;
    EXPECT_TRUE(empty.is_empty());
    auto set = make_set({box_ring(0, 1, 0, 1), {{0, 0}, {1, 0}, {0, 1}}});
    EXPECT_FALSE(set->is_empty());
    // Both calls print into one capture, in order. The first set has 4 + 3 = 7 vertices.
    testing::internal::CaptureStderr();
    set->print_statistics();
    empty.print_statistics();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Contour=2 Vertices=7\nContour=0 Vertices=0\n");
}

TEST(Contour, StartAtBoxExit)
{
    BBox box(0, 10, 0, 10);
    struct Case {
        const char* name;
        Ring ring;
        Ring expected;
    };
    // The ring is to start at the last vertex on the border before it goes inside. In the third
    // row {0, 5} and {0, 2} lie on the west side and {3, 3} does not, so {0, 2} comes first. In
    // the fourth the exit is from the last vertex to vertex 0, so the search has to wrap around. A
    // ring without such an exit keeps its order.
    const Case cases[] = {
        {"no vertex on the border", {{1, 1}, {2, 1}, {2, 2}}, {{1, 1}, {2, 1}, {2, 2}}},
        {"every vertex on one edge", {{0, 1}, {0, 2}, {0, 3}}, {{0, 1}, {0, 2}, {0, 3}}},
        {"leaves the border after vertex 1", {{5, 5}, {0, 5}, {0, 2}, {3, 3}}, {{0, 2}, {3, 3}, {5, 5}, {0, 5}}},
        {"vertex 0 leaves: starts at the old last", {{3, 3}, {4, 4}, {10, 4}}, {{10, 4}, {3, 3}, {4, 4}}},
        {"corner to corner along edges stays", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contour contour(static_cast<int>(c.ring.size()), c.ring.data());
        contour.start_at_box_exit(box);
        EXPECT_EQ(vertices(contour), pairs(c.expected));
    }
}

TEST(Contour, Reverse)
{
    Ring four = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    Contour even(4, four.data());
    even.reverse();
    EXPECT_EQ(vertices(even), pairs({{4, 0}, {3, 0}, {2, 0}, {1, 0}}));
    // Built from the same array after the first contour was reversed: the expected 3, 2, 1 holds
    // only if that reversal left the array alone. With an odd count the middle vertex stays in
    // place.
    Contour odd(3, four.data());
    odd.reverse();
    EXPECT_EQ(vertices(odd), pairs({{3, 0}, {2, 0}, {1, 0}}));
}

TEST(Contour, IsCounterClockwise)
{
    struct Case {
        const char* name;
        Ring ring;
        bool expected;
    };
    // Repeated vertices make edges of no length, which must not decide the direction, and neither
    // must a bend of 1e-17. Rings without area, down to the empty one, count as not
    // counter-clockwise.
    const Case cases[] = {
        {"box", box_ring(0, 1, 0, 1), true},
        {"box reversed", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, false},
        {"repeated vertex", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {"closing repeat", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true},
        {"closing repeat clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, false},
        {"nearly collinear run", {{0, 0}, {1e-9, 0}, {1, 1e-17}, {1, 1}, {0, 1}}, true},
        {"one point", {{1, 1}, {1, 1}}, false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contour contour(static_cast<int>(c.ring.size()), c.ring.data());
        EXPECT_EQ(contour.is_counter_clockwise(), c.expected);
    }
}

TEST(PolygonSet, ViewsEditTheRingsInPlace)
{
    auto set = make_set({box_ring(0, 1, 0, 1)});
    (*set->contours()[0])[0].x = -5;
    EXPECT_EQ(set->polygon.contour[0].vertex[0].x, -5);
    // A view does not own its vertices; they belong to the set.
    EXPECT_FALSE(set->contours()[0]->owner);
    set->clear();
    EXPECT_TRUE(set->is_empty());
    // Clearing takes the views along with the rings, so none is left pointing at vertices that are
    // gone.
    EXPECT_TRUE(set->contours().empty());
}
