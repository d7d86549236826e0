#include "coastline.h"
#include "fixtures.h"
#include "grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

using testing::Pointwise;

const BBox CELL = bay_cell();

// The levels' shoreline within the cell, as the cell pipeline hands it on.
LevelSet cell_levels(const Levels& levels)
{
    return make_levels(levels).clip(CELL);
}

std::vector<Polyline> polylines_of(const Levels& levels)
{
    return cut_coastline(cell_levels(levels), CELL);
}

double signed_area(const Points& points)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sum += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
    return sum / 2;
}

std::pair<int, int> grid(const Point& p)
{
    int column = std::min(31, static_cast<int>((p.x - CELL.west) / (CELL.east - CELL.west) * 32));
    int row = std::min(31, static_cast<int>((p.y - CELL.south) / (CELL.north - CELL.south) * 32));
    return {column, row};
}

bool neighbours(const Point& a, const Point& b)
{
    auto [ca, ra] = grid(a);
    auto [cb, rb] = grid(b);
    return std::abs(ca - cb) + std::abs(ra - rb) <= 1;
}

Points subdivided(const Points& points)
{
    return subdivide_at_subcells(points, CELL);
}

std::string vtp_text(const Levels& levels)
{
    return coastline_block(polylines_of(levels), 682, 154, CELL, 80);
}

// The pieces of one ring of land.
std::vector<Polyline> cut_land_ring(const Points& points)
{
    std::vector<Polyline> polylines;
    cut_at_cell_border({points, false}, 1, CELL, polylines);
    return polylines;
}

std::vector<std::pair<int, int>> wide_points(const std::string& text)
{
    std::vector<std::pair<int, int>> points;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        int x, first, y, zero;
        if (std::sscanf(line.c_str(), " VTPWidePoint %d, %d, %d, %d", &x, &first, &y, &zero) == 4)
            points.emplace_back(x, y);
    }
    return points;
}

Points square_island(double x0, double x1, double y0, double y1)
{
    Point a = sub(x0, y0), b = sub(x1, y1);
    return box_points(a.x, b.x, a.y, b.y);
}

const Points AROUND = square_island(-40, 72, -40, 72);

} // namespace

TEST(Coastline, ClosedRingsInsideTheCellFollowTheirLevel)
{
    struct Case {
        const char* name;
        Levels levels;
        int level_with_ring;
        bool counter_clockwise;
    };
    const Case cases[] = {
        {"island", {{square_island(10.2, 12.7, 10.3, 14.6)}}, 1, true},
        {"lake", {{AROUND}, {square_island(10.2, 12.7, 10.3, 14.6)}}, 2, false},
        {"island in a lake", {{AROUND}, {AROUND}, {square_island(10.2, 12.7, 10.3, 14.6)}}, 3, true},
        {"pond", {{AROUND}, {AROUND}, {AROUND}, {square_island(10.2, 12.7, 10.3, 14.6)}}, 4, false},
        {"hole in land", {{AROUND, square_island(10.2, 12.7, 10.3, 14.6)}}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Polyline> polylines = polylines_of(c.levels);
        ASSERT_EQ(polylines.size(), 1u);
        const Points& points = polylines[0];
        ASSERT_EQ(points.size(), 5u);
        EXPECT_THAT(std::vector(points.begin(), points.begin() + 1), Pointwise(SamePoint(), {points.back()}));
        EXPECT_EQ(signed_area(points) > 0, c.counter_clockwise);
    }
}

TEST(Coastline, RingsAreCutWhereTheyRunAlongTheBorder)
{
    // Land over the cell but for a triangle of water at its north-west corner.
    std::vector<Polyline> polylines =
        polylines_of({{{sub(-40, -40), sub(72, -40), sub(72, 72), sub(47.5, 72), sub(-40, -15.5)}}});
    ASSERT_EQ(polylines.size(), 1u);
    const Points& edge = polylines[0];
    ASSERT_EQ(edge.size(), 2u);
    // From the north border to the west border: land on the left.
    EXPECT_DOUBLE_EQ(edge[0].y, CELL.north);
    EXPECT_NEAR(edge[0].x, sub(7.5, 32).x, 1e-12);
    EXPECT_DOUBLE_EQ(edge[1].x, CELL.west);
    EXPECT_NEAR(edge[1].y, sub(0, 24.5).y, 1e-12);

    Points points = subdivided(edge);
    EXPECT_GT(points.size(), 8u);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_TRUE(neighbours(points[i], points[i + 1])) << "at point " << i;

    Points outline{sub(0, 0), sub(16, 0), sub(32, 0), sub(32, 20), sub(32, 32), sub(5, 32), sub(0, 32), sub(0, 10)};
    EXPECT_TRUE(cut_land_ring(outline).empty());

    // A border vertex between two runs ends the first and starts the second.
    Points two_bays{sub(0, 0), sub(32, 0), sub(20, 10), sub(32, 16), sub(20, 24), sub(32, 32), sub(0, 32)};
    std::vector<Polyline> runs = cut_land_ring(two_bays);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[1].size(), 3u);
    EXPECT_THAT(std::vector{runs[0][2]}, Pointwise(SamePoint(), {runs[1][0]}));

    // The same ring starting anywhere gives the same pieces: a ring is cut from
    // its first exit from the border.
    for (std::size_t shift = 1; shift < two_bays.size(); ++shift) {
        SCOPED_TRACE(shift);
        Points rotated = two_bays;
        std::rotate(rotated.begin(), rotated.begin() + static_cast<long>(shift), rotated.end());
        std::vector<Polyline> again = cut_land_ring(rotated);
        ASSERT_EQ(again.size(), 2u);
        std::vector<Polyline> sorted_runs = runs;
        std::sort(again.begin(), again.end(), [](const Polyline& a, const Polyline& b) { return a[0].y < b[0].y; });
        std::sort(sorted_runs.begin(), sorted_runs.end(),
                  [](const Polyline& a, const Polyline& b) { return a[0].y < b[0].y; });
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_THAT(again[k], Pointwise(SamePoint(), sorted_runs[k]));
    }

    // Water levels turn their pieces round, so that land stays on the left.
    std::vector<Polyline> lake;
    cut_at_cell_border({two_bays, false}, 2, CELL, lake);
    ASSERT_EQ(lake.size(), 2u);
    EXPECT_THAT(lake[0], Pointwise(SamePoint(), Points(runs[0].rbegin(), runs[0].rend())));
}

TEST(Coastline, AnIslandTouchingTheBorderAtOnePointIsKept)
{
    Points island{sub(16, 32), sub(14, 28), sub(16, 24), sub(18, 28)};
    std::vector<Polyline> polylines = cut_land_ring(island);
    ASSERT_EQ(polylines.size(), 1u);
    const Points& points = polylines[0];
    ASSERT_EQ(points.size(), 5u);
    EXPECT_THAT(std::vector{points.front()}, Pointwise(SamePoint(), {points.back()}));
    EXPECT_DOUBLE_EQ(points.front().y, CELL.north);
    EXPECT_GT(signed_area(points), 0);
}

TEST(Coastline, AnEndOnTheBorderWithinItsToleranceIsWrittenOnIt)
{
    // An island touching the border at one vertex a rounding error from it, on
    // the side where truncating to units would leave it a unit short.
    const int low = COASTLINE_OFFSET, high = COASTLINE_OFFSET + COASTLINE_UNITS;
    struct Case {
        const char* name;
        Points island;
        bool x_on_border; // else y
        int expected;
    };
    const double x16 = sub(16, 0).x, y16 = sub(0, 16).y;
    const Case cases[] = {
        {"inside the east border", {{CELL.east - 3e-14, y16}, sub(28, 18), sub(24, 16), sub(28, 14)}, true, high},
        {"outside the west border", {{CELL.west - 3e-14, y16}, sub(4, 14), sub(8, 16), sub(4, 18)}, true, low},
        {"inside the south border", {{x16, CELL.south + 1e-14}, sub(18, 4), sub(16, 8), sub(14, 4)}, false, high},
        {"outside the north border", {{x16, CELL.north + 1e-14}, sub(14, 28), sub(16, 24), sub(18, 28)}, false, low},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Polyline> polylines = cut_land_ring(c.island);
        ASSERT_EQ(polylines.size(), 1u);
        ASSERT_EQ(polylines[0].size(), 5u);
        for (const Point& end : {polylines[0].front(), polylines[0].back()}) {
            CoastlinePoint written = coastline_point(CELL, end);
            EXPECT_EQ(c.x_on_border ? written.x : written.y, c.expected);
        }
    }
}

TEST(Coastline, SubdivisionPutsSuccessivePointsInNeighbouringSubcells)
{
    Points near{sub(3.2, 3.5), sub(3.8, 3.6), sub(4.5, 3.9), sub(4.6, 4.5), sub(4.6, 4.5)};
    EXPECT_THAT(subdivided(near), Pointwise(SamePoint(), near));

    // Diagonal neighbours whose segment passes beside the common corner, through subcell (3, 4).
    Points points = subdivided({sub(3.2, 3.5), sub(4.5, 4.8)});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(grid(points[1]), std::pair(3, 4));

    Points across{sub(0.1, 0.2), sub(31.9, 17.3), sub(2.5, 31.99), sub(32, 0)};
    points = subdivided(across);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_TRUE(neighbours(points[i], points[i + 1])) << "at point " << i;
    // The original points are kept, in order.
    std::size_t found = 0;
    for (const Point& p : points)
        if (found < across.size() && p.x == across[found].x && p.y == across[found].y)
            ++found;
    EXPECT_EQ(found, across.size());
}

TEST(Coastline, APointThroughACornerIsRaisedAcrossTheNorthEdge)
{
    // A lake touching the north edge at one vertex, whose last edge runs exactly
    // through a subcell corner into that vertex.
    std::vector<std::pair<int, int>> points = wide_points(vtp_text({{AROUND}, {{sub(1.5, 32), sub(0.5, 30), sub(5, 25)}}}));
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), std::pair(4080 + 255 * 3 / 2, 4080));
    EXPECT_EQ(points.back(), std::pair(4080 + 255 * 3 / 2, 4079));
}

TEST(Coastline, CellBlockFraming)
{
    std::string text = vtp_text({{square_island(10.2, 12.7, 10.3, 14.6)}});
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> areas;
    while (std::getline(lines, line))
        if (line.find("VTPDataArea") != std::string::npos)
            areas.push_back(line);
    // The cell's own area; the writer puts the empty ones before it.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0], "\tVTPDataArea 1, 1, 10, 26");
    EXPECT_NE(text.find("\t\tVTPNumTexturesInLayer 1, 0\n\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount 1, 0\n"
                        "\t\tVTPPolyMethod2 "),
              std::string::npos);
    EXPECT_NE(text.find("\t\t\tVTPWidePointWidth 80\n"), std::string::npos);

    // A cell wholly inland still gets its block, an empty one.
    EXPECT_EQ(vtp_text({{AROUND}}), "");
}
