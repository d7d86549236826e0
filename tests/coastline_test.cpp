#include "cell_grid.h"
#include "fixtures.h"
#include "writers/vtp_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

using testing::Pointwise;

// Points placed in subcell units of cell (682, 154): x from its west edge, y from its south edge.
const BBox CELL = cell_box(682, 154);
const double SUB_WIDTH = (CELL.east - CELL.west) / 32;
const double SUB_HEIGHT = (CELL.north - CELL.south) / 32;

gpc_vertex sub(double x, double y)
{
    return {CELL.west + x * SUB_WIDTH, CELL.south + y * SUB_HEIGHT};
}

std::unique_ptr<Cell> classified_cell(const Levels& levels)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    auto set = make_levels(levels);
    EXPECT_TRUE(cell->classify(*set));
    return cell;
}

std::unique_ptr<PolygonSet> polylines_of(Cell& cell)
{
    auto polylines = std::make_unique<PolygonSet>();
    cell.cut_coastline(*polylines);
    return polylines;
}

double signed_area(const std::vector<gpc_vertex>& points)
{
    double sum = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        sum += points[i].x * points[i + 1].y - points[i + 1].x * points[i].y;
    return sum / 2;
}

std::pair<int, int> grid(const gpc_vertex& p)
{
    int column = std::min(31, static_cast<int>((p.x - CELL.west) / (CELL.east - CELL.west) * 32));
    int row = std::min(31, static_cast<int>((p.y - CELL.south) / (CELL.north - CELL.south) * 32));
    return {column, row};
}

bool neighbours(const gpc_vertex& a, const gpc_vertex& b)
{
    auto [ca, ra] = grid(a);
    auto [cb, rb] = grid(b);
    return std::abs(ca - cb) + std::abs(ra - rb) <= 1;
}

std::vector<gpc_vertex> subdivided(const Cell& cell, const std::vector<gpc_vertex>& points)
{
    Contour polyline(static_cast<int>(points.size()), points.data());
    return vertices_of(*cell.subdivide_at_subcells(polyline));
}

std::string vtp_text(Cell& cell)
{
    VtpWriter vtp(cell.bbox, "coast");
    cell.extract_coastline(vtp, 80);
    EXPECT_EQ(vtp.cell_count(), 1);
    return text_of(vtp.current_block().text);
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

Ring square_island(double x0, double x1, double y0, double y1)
{
    gpc_vertex a = sub(x0, y0), b = sub(x1, y1);
    return box_ring(a.x, b.x, a.y, b.y);
}

const Ring AROUND = square_island(-40, 72, -40, 72);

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
        auto cell = classified_cell(c.levels);
        auto polylines = polylines_of(*cell);
        ASSERT_EQ(polylines->contours().size(), 1u);
        std::vector<gpc_vertex> points = vertices_of(*polylines->contours()[0]);
        ASSERT_EQ(points.size(), 5u);
        EXPECT_THAT(std::vector(points.begin(), points.begin() + 1), Pointwise(SamePoint(), {points.back()}));
        EXPECT_EQ(signed_area(points) > 0, c.counter_clockwise);
    }
}

TEST(Coastline, RingsAreCutWhereTheyRunAlongTheBorder)
{
    // Land over the cell but for a triangle of water at its north-west corner.
    auto cell = classified_cell({{{sub(-40, -40), sub(72, -40), sub(72, 72), sub(47.5, 72), sub(-40, -15.5)}}});
    auto polylines = polylines_of(*cell);
    ASSERT_EQ(polylines->contours().size(), 1u);
    std::vector<gpc_vertex> edge = vertices_of(*polylines->contours()[0]);
    ASSERT_EQ(edge.size(), 2u);
    // From the north border to the west border: land on the left.
    EXPECT_DOUBLE_EQ(edge[0].y, CELL.north);
    EXPECT_NEAR(edge[0].x, sub(7.5, 32).x, 1e-12);
    EXPECT_DOUBLE_EQ(edge[1].x, CELL.west);
    EXPECT_NEAR(edge[1].y, sub(0, 24.5).y, 1e-12);

    std::vector<gpc_vertex> points = subdivided(*cell, edge);
    EXPECT_GT(points.size(), 8u);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_TRUE(neighbours(points[i], points[i + 1])) << "at point " << i;

    Ring outline{sub(0, 0), sub(16, 0), sub(32, 0), sub(32, 20), sub(32, 32), sub(5, 32), sub(0, 32), sub(0, 10)};
    Contour border_only(static_cast<int>(outline.size()), outline.data());
    PolygonSet none;
    cell->cut_at_cell_border(none, border_only, 1);
    EXPECT_TRUE(none.is_empty());

    // A border vertex between two runs ends the first and starts the second.
    Ring two_bays{sub(0, 0), sub(32, 0), sub(20, 10), sub(32, 16), sub(20, 24), sub(32, 32), sub(0, 32)};
    Contour bays(static_cast<int>(two_bays.size()), two_bays.data());
    PolygonSet runs;
    cell->cut_at_cell_border(runs, bays, 1);
    runs.rebuild_views();
    ASSERT_EQ(runs.contours().size(), 2u);
    EXPECT_EQ(runs.contours()[0]->size(), 3);
    EXPECT_EQ(runs.contours()[1]->size(), 3);
    EXPECT_THAT(std::vector{(*runs.contours()[0])[2]}, Pointwise(SamePoint(), {(*runs.contours()[1])[0]}));
}

TEST(Coastline, AnIslandTouchingTheBorderAtOnePointIsKept)
{
    Ring island{sub(16, 32), sub(14, 28), sub(16, 24), sub(18, 28)};
    Contour contour(static_cast<int>(island.size()), island.data());
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    PolygonSet polylines;
    cell->cut_at_cell_border(polylines, contour, 1);
    polylines.rebuild_views();
    ASSERT_EQ(polylines.contours().size(), 1u);
    std::vector<gpc_vertex> points = vertices_of(*polylines.contours()[0]);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_THAT(std::vector{points.front()}, Pointwise(SamePoint(), {points.back()}));
    EXPECT_DOUBLE_EQ(points.front().y, CELL.north);
    EXPECT_GT(signed_area(points), 0);
}

TEST(Coastline, SubdivisionPutsSuccessivePointsInNeighbouringSubcells)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);

    std::vector<gpc_vertex> near{sub(3.2, 3.5), sub(3.8, 3.6), sub(4.5, 3.9), sub(4.6, 4.5), sub(4.6, 4.5)};
    EXPECT_THAT(subdivided(*cell, near), Pointwise(SamePoint(), near));

    // Diagonal neighbours whose segment passes beside the common corner, through subcell (3, 4).
    std::vector<gpc_vertex> points = subdivided(*cell, {sub(3.2, 3.5), sub(4.5, 4.8)});
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(grid(points[1]), std::pair(3, 4));

    std::vector<gpc_vertex> across{sub(0.1, 0.2), sub(31.9, 17.3), sub(2.5, 31.99), sub(32, 0)};
    points = subdivided(*cell, across);
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        EXPECT_TRUE(neighbours(points[i], points[i + 1])) << "at point " << i;
    // The original points are kept, in order.
    std::size_t found = 0;
    for (const gpc_vertex& p : points)
        if (found < across.size() && p.x == across[found].x && p.y == across[found].y)
            ++found;
    EXPECT_EQ(found, across.size());
}

TEST(Coastline, APointThroughACornerIsRaisedAcrossTheNorthEdge)
{
    // A lake touching the north edge at one vertex, whose last edge runs exactly
    // through a subcell corner into that vertex.
    auto cell = classified_cell({{AROUND}, {{sub(1.5, 32), sub(0.5, 30), sub(5, 25)}}});
    std::vector<std::pair<int, int>> points = wide_points(vtp_text(*cell));
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), std::pair(4080 + 255 * 3 / 2, 4080));
    EXPECT_EQ(points.back(), std::pair(4080 + 255 * 3 / 2, 4079));
}

TEST(Coastline, CellBlockFraming)
{
    auto cell = classified_cell({{square_island(10.2, 12.7, 10.3, 14.6)}});
    std::string text = vtp_text(*cell);
    std::istringstream lines(text);
    std::string line;
    std::vector<std::string> areas;
    while (std::getline(lines, line))
        if (line.find("VTPDataArea") != std::string::npos)
            areas.push_back(line);
    ASSERT_EQ(areas.size(), 1025u);
    EXPECT_EQ(areas[0], "\tVTPDataArea 1, 0, 0, 0");
    EXPECT_EQ(areas[1], "\tVTPDataArea 1, 0, 0, 1");
    EXPECT_EQ(areas[1023], "\tVTPDataArea 1, 0, 31, 31");
    EXPECT_EQ(areas[1024], "\tVTPDataArea 1, 1, 10, 26");
    EXPECT_NE(text.find("\t\tVTPNumTexturesInLayer 1, 0\n\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount 1, 0\n"
                        "\t\tVTPPolyMethod2 "),
              std::string::npos);
    EXPECT_NE(text.find("\t\t\tVTPWidePointWidth 80\n"), std::string::npos);

    // A cell wholly inland still gets its block, an empty one.
    auto inland = classified_cell({{AROUND}});
    EXPECT_EQ(vtp_text(*inland), "");
}
