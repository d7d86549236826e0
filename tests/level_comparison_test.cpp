#include "grid.h"
#include "level_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Ends = std::vector<std::pair<std::pair<int, int>, CoastlinePoint>>;

struct PlacedCell {
    int u, v;
    std::vector<SourcePolyline> coastline;
};

Ends broken_ends(const std::vector<PlacedCell>& cells)
{
    BorderEnds ends;
    for (const PlacedCell& cell : cells)
        ends.add_cell(cell.u, cell.v, BorderEnds::on_border(cell.coastline));
    return ends.broken();
}

} // namespace

TEST(BorderEnds, APolylineThatLeavesACellGoesOnInItsNeighbour)
{
    const SourcePolyline to_east = {{6000, 6000}, {12240, 7000}};
    const SourcePolyline from_west = {{4080, 7000}, {6000, 8000}};
    const SourcePolyline from_west_elsewhere = {{4080, 9000}, {6000, 8000}};
    const SourcePolyline to_south_east_corner = {{6000, 6000}, {12240, 12240}};
    const SourcePolyline from_north_west_corner = {{4080, 4080}, {6000, 6000}};
    // The coast touches the east border at one vertex and turns back.
    const SourcePolyline touching_in = {{6000, 6000}, {12240, 8663}};
    const SourcePolyline touching_out = {{12240, 8663}, {6000, 9000}};
    const SourcePolyline touching_loop = {{12240, 8663}, {6000, 9000}, {6000, 8000}, {12240, 8663}};
    struct Case {
        const char* name;
        std::vector<PlacedCell> cells;
        Ends broken;
    };
    const Case cases[] = {
        {"continued", {{10, 10, {to_east}}, {11, 10, {from_west}}}, {}},
        {"continued a unit off", {{10, 10, {to_east}}, {11, 10, {{{4080, 7001}, {6000, 8000}}}}}, {}},
        {"not continued",
         {{10, 10, {to_east}}, {11, 10, {from_west_elsewhere}}},
         {{{10, 10}, {12240, 7000}}, {{11, 10}, {4080, 9000}}}},
        {"the neighbour has no coast", {{10, 10, {to_east}}, {11, 10, {}}}, {{{10, 10}, {12240, 7000}}}},
        {"the neighbour is not checked", {{10, 10, {to_east}}}, {}},
        {"through a corner", {{10, 10, {to_south_east_corner}}, {11, 11, {from_north_west_corner}}}, {}},
        {"a touch at one vertex", {{10, 10, {touching_in, touching_out}}, {11, 10, {}}}, {}},
        {"a loop that touches at one vertex", {{10, 10, {touching_loop}}, {11, 10, {}}}, {}},
        {"a touch, and the neighbour's loop through the same point",
         {{10, 10, {touching_in, touching_out}}, {11, 10, {{{4080, 8663}, {6000, 9000}, {4080, 8663}}}}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ends found = broken_ends(c.cells);
        ASSERT_EQ(found.size(), c.broken.size());
        for (std::size_t k = 0; k < found.size(); ++k) {
            EXPECT_EQ(found[k].first, c.broken[k].first);
            EXPECT_EQ(found[k].second, c.broken[k].second);
        }
    }
}

TEST(BorderEnds, AShoreAlongTheBorderNeedsNoContinuation)
{
    const BBox cell = cell_box(593, 221);
    const double unit = CELL_WIDTH / COASTLINE_UNITS, reach = 1.5 * unit;
    auto ring = [](std::vector<Point> points) { return Ring{std::move(points), false}; };
    // An islet whose west side lies on the cell's west border, 20 units high.
    const double south = cell.north - 4200 * CELL_HEIGHT / COASTLINE_UNITS, north = south + 20 * CELL_HEIGHT / COASTLINE_UNITS;
    LevelSet islet;
    islet.set_level(1, {ring({{cell.west, south}, {cell.west + 28 * unit, south}, {cell.west + 28 * unit, north},
                              {cell.west, north}})});
    // The same shore going on past the border.
    LevelSet across;
    across.set_level(1, {ring({{cell.west - 10 * unit, south}, {cell.west + 28 * unit, south},
                               {cell.west + 28 * unit, north}, {cell.west - 10 * unit, north}})});
    CoastlinePoint at_south = coastline_point(cell, {cell.west, south});
    ASSERT_EQ(at_south.x, COASTLINE_OFFSET);
    EXPECT_TRUE(runs_along_border(islet, cell, at_south, reach));
    EXPECT_FALSE(runs_along_border(across, cell, at_south, reach));
    // An end where no shoreline touches the border at all still needs its neighbour.
    EXPECT_FALSE(runs_along_border(islet, cell, {COASTLINE_OFFSET, at_south.y + 400}, reach));
}
