/*
 * Cuts nested rings along a side of an extracted box and checks what settle_box_sides makes of the
 * edges that then lie on each other. Both tests clip the levels to CELL, turn them into polylines
 * with cut_coastline and let settle_box_sides change those in place. The first looks at the
 * polylines before and after that call, the second compares them with a copy taken before it.
 * Rings and boxes are given in the units of sub, in which the cell runs from 0 to 32.
 */
#include "box_sides.h"
#include "coastline.h"
#include "fixtures.h"
#include "mask_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const BBox CELL = bay_cell();

BBox sub_box(double west, double east, double south, double north)
{
    return BBox(sub(west, 0).x, sub(east, 0).x, sub(0, south).y, sub(0, north).y);
}

Points rect(double west, double east, double south, double north)
{
    // Going through sub_box gives a ring and an extracted box the same double for the same number,
    // so a ring cut at 16 lies exactly on a box side at 16.
    BBox box = sub_box(west, east, south, north);
    return box_points(box.west, box.east, box.south, box.north);
}

bool near(const Point& a, const Point& b)
{
    return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
}

bool on_side(const Point& p, const BBox& extracted)
{
    return std::fabs(p.x - extracted.west) < 1e-9 || std::fabs(p.x - extracted.east) < 1e-9 ||
           std::fabs(p.y - extracted.south) < 1e-9 || std::fabs(p.y - extracted.north) < 1e-9;
}

// The segments of the polylines that run along a side of the extracted box.
std::vector<std::pair<Point, Point>> along_sides(const std::vector<Polyline>& polylines, const BBox& extracted)
{
    std::vector<std::pair<Point, Point>> segments;
    for (const Polyline& polyline : polylines)
        for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
            const Point& a = polyline[i];
            const Point& b = polyline[i + 1];
            // Both ends have to lie on the side's line, so a segment that crosses it or touches it
            // with one end is left out. With b in line with a, testing a against the side is
            // enough.
            bool vertical = std::fabs(a.x - b.x) < 1e-9 && (std::fabs(a.x - extracted.west) < 1e-9 ||
                                                              std::fabs(a.x - extracted.east) < 1e-9);
            bool horizontal = std::fabs(a.y - b.y) < 1e-9 && (std::fabs(a.y - extracted.south) < 1e-9 ||
                                                                std::fabs(a.y - extracted.north) < 1e-9);
            if (vertical || horizontal)
                segments.emplace_back(a, b);
        }
    return segments;
}

bool on_cell_border(const Point& p)
{
    return CELL.edge_code(p) != 0;
}

struct Case {
    const char* name;
    Levels levels;     // as they were extracted, cut along the box's sides
    BBox extracted;
    // Land on the left makes these run west on a north side and north on an east side. In the
    // first case the cut at 16 meets land at 2 to 8, 12 to 14, 16 to 20 and 24 to 30, with water
    // between, hence 8 to 2, 14 to 12 and so on.
    std::vector<std::pair<Point, Point>> along; // the coastline along the sides, each land on its left
};

// A lake across the cut, with an island in it and a pond on the island: the
// land's cut edge and the lake's lie on each other, and so on inwards.
const Case CASES[] = {
    {"north side",
     {{rect(2, 30, -10, 16)}, {rect(8, 24, 6, 16)}, {rect(12, 20, 10, 16)}, {rect(14, 16, 13, 16)}},
     sub_box(-40, 72, -40, 16),
     {{sub(8, 16), sub(2, 16)}, {sub(14, 16), sub(12, 16)}, {sub(20, 16), sub(16, 16)}, {sub(30, 16), sub(24, 16)}}},
    {"east side",
     {{rect(-10, 16, 2, 30)}, {rect(6, 16, 8, 24)}, {rect(10, 16, 12, 20)}, {rect(13, 16, 14, 16)}},
     sub_box(-40, 16, -40, 72),
     {{sub(16, 2), sub(16, 8)}, {sub(16, 12), sub(16, 14)}, {sub(16, 16), sub(16, 20)}, {sub(16, 24), sub(16, 30)}}},
    {"the box's corner", {{rect(-10, 16, -10, 16)}, {rect(4, 16, 4, 16)}, {}, {}}, sub_box(-40, 16, -40, 16),
     {{sub(16, 0), sub(16, 4)}, {sub(4, 16), sub(0, 16)}}},
    {"a lake across the cell", {{rect(-10, 42, -10, 16)}, {rect(-5, 37, 8, 16)}, {}, {}}, sub_box(-40, 72, -40, 16),
     {}},
};

TEST(BoxSides, TheCoastlineAlongACutIsTheEdgeOfThePaintedSurface)
{
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.name);
        // Because of this clip the corner case's segments start and end at 0 although its rings
        // begin at -10, and the last case expects none: its land on the cut, -10 to -5 and 37 to
        // 42, is outside the cell.
        LevelSet levels = make_levels(c.levels).clip(CELL);
        std::vector<Polyline> polylines = cut_coastline(levels, CELL);
        double offset = (sub(1, 0).x - sub(0, 0).x) / 10;
        // Each level's own cut edge puts land on a wrong side.
        ASSERT_GT(wrong_side_segments(polylines, levels, offset, false), 0);

        settle_box_sides(polylines, CELL, c.extracted);
        EXPECT_EQ(wrong_side_segments(polylines, levels, offset, false), 0);
        std::vector<std::pair<Point, Point>> along = along_sides(polylines, c.extracted);
        // The equal count together with the search below rules out extra segments. The search
        // compares first with from, so a segment that runs the wrong way is reported as missing.
        EXPECT_EQ(along.size(), c.along.size());
        for (const auto& [from, to] : c.along)
            EXPECT_TRUE(std::any_of(along.begin(), along.end(), [&](const std::pair<Point, Point>& segment) {
                return near(segment.first, from) && near(segment.second, to);
            })) << "missing (" << from.x << ", " << from.y << ") to (" << to.x << ", " << to.y << ")";
        // Joined: nothing ends inside the cell.
        for (const Polyline& polyline : polylines) {
            bool closed = polyline.front() == polyline.back();
            EXPECT_TRUE(closed || (on_cell_border(polyline.front()) && on_cell_border(polyline.back())));
            EXPECT_FALSE(!closed && (on_side(polyline.front(), c.extracted) && !on_cell_border(polyline.front())));
        }
    }
}

TEST(BoxSides, PolylinesAreLeftAsTheyAreWhereNothingRunsBothWays)
{
    struct Still {
        const char* name;
        Levels levels;
        BBox extracted;
    };
    // In turn: one level alone reaches the cut; the lake stops at 12, short of the cut at 16; the
    // cut is the cell's own border at 32; and both rings end at 16, but the box goes on to 60, so
    // none of its sides lies there.
    const Still cases[] = {
        {"land alone cut", {{rect(2, 30, -10, 16)}, {}, {}, {}}, sub_box(-40, 72, -40, 16)},
        {"a lake under the cut", {{rect(2, 30, -10, 16)}, {rect(8, 24, 6, 12)}, {}, {}}, sub_box(-40, 72, -40, 16)},
        {"the side on the cell's border", {{rect(2, 30, -10, 32)}, {rect(8, 24, 6, 32)}, {}, {}},
         sub_box(-40, 72, -40, 32)},
        {"the box round the cell", {{rect(2, 30, -10, 16)}, {rect(8, 24, 6, 16)}, {}, {}}, sub_box(-40, 72, -40, 60)},
    };
    for (const Still& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSet levels = make_levels(c.levels).clip(CELL);
        std::vector<Polyline> polylines = cut_coastline(levels, CELL);
        std::vector<Polyline> settled = polylines;
        settle_box_sides(settled, CELL, c.extracted);
        ASSERT_EQ(settled.size(), polylines.size());
        for (std::size_t i = 0; i < polylines.size(); ++i)
            EXPECT_THAT(settled[i], testing::Pointwise(SamePoint(), polylines[i]));
    }
}

} // namespace
