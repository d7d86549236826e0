/*
 * Checks two parts of comparing levels: which coastline ends at a cell border have no partner in
 * the cell beyond it, and whether a shore that stops at a border runs along that border. The first
 * test feeds hand-written polylines in cell coordinates to BorderEnds and asks for the broken ends
 * once the cells are in. The second builds rings in degrees around one cell and converts the end
 * to cell coordinates before asking runs_along_border. Both walk a table of cases, each named by
 * SCOPED_TRACE when it fails.
 */
#include "grid.h"
#include "level_comparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Ends = std::vector<std::pair<std::pair<int, int>, CoastlinePoint>>;

// An empty coastline stands for a cell that was checked and has no coast, which is not the same as
// a cell left out of the list.
struct PlacedCell {
    int u, v;
    std::vector<SourcePolyline> coastline;
};

// Cells without coast are added too, since an end is broken only against a neighbour that was
// added. broken() is asked last because a later cell may continue an end of an earlier one.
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
    // In these cases x is 4080 on a cell's west border and 12240 on its east border, and y grows
    // southward over the same range. The end (12240, 7000) in cell (10, 10) is thus the point
    // (4080, 7000) in cell (11, 10).
    const SourcePolyline to_east = {{6000, 6000}, {12240, 7000}};
    const SourcePolyline from_west = {{4080, 7000}, {6000, 8000}};
    const SourcePolyline from_west_elsewhere = {{4080, 9000}, {6000, 8000}};
    const SourcePolyline to_south_east_corner = {{6000, 6000}, {12240, 12240}};
    const SourcePolyline from_north_west_corner = {{4080, 4080}, {6000, 6000}};
    // The coast touches the east border at one vertex and turns back.
    const SourcePolyline touching_in = {{6000, 6000}, {12240, 8663}};
    const SourcePolyline touching_out = {{12240, 8663}, {6000, 9000}};
    // Starts and ends at the border point, so this single polyline brings two ends there, as
    // touching_in and touching_out do together.
    const SourcePolyline touching_loop = {{12240, 8663}, {6000, 9000}, {6000, 8000}, {12240, 8663}};
    struct Case {
        const char* name;
        std::vector<PlacedCell> cells;
        Ends broken;
    };
    // When the neighbour's end is 2000 units off, both cells report a broken end. One unit off,
    // 7000 against 7001, still counts as continued. Two ends of one cell at the same point answer
    // each other, so a touch needs nothing from the neighbour.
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
        // Leaves the test when the counts differ, because the loop below indexes both lists with
        // the same k.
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
    // Degrees in one coastline unit, separately for each axis; every offset below has to use the
    // unit of its own axis.
    const double unit = CELL_WIDTH / COASTLINE_UNITS, y_unit = CELL_HEIGHT / COASTLINE_UNITS;
    auto ring = [](std::vector<Point> points) { return Ring{std::move(points), false}; };
    // An islet whose west side lies on the cell's west border, 20 units high.
    const double south = cell.north - 4200 * y_unit, north = south + 20 * y_unit;
    // The side on the border is the closing edge, from the last point back to the first.
    const Ring islet_ring = ring({{cell.west, south}, {cell.west + 28 * unit, south}, {cell.west + 28 * unit, north},
                                  {cell.west, north}});
    auto levels = [](Rings rings) {
        LevelSet set;
        set.set_level(1, std::move(rings));
        return set;
    };
    // Another shore crossing the border into the neighbour, its north side this far south of the islet.
    auto crossing = [&](double units) {
        const double edge = south - units * y_unit;
        // Reaches ten units to either side of the border, so its north side crosses the border at
        // edge and its south side 0.01 degrees lower.
        return ring({{cell.west - 10 * unit, edge - 0.01}, {cell.west + 10 * unit, edge - 0.01},
                     {cell.west + 10 * unit, edge}, {cell.west - 10 * unit, edge}});
    };
    const CoastlinePoint at_south = coastline_point(cell, {cell.west, south});
    // The cases only mean something if the corner converts to a point exactly on the west border.
    ASSERT_EQ(at_south.x, COASTLINE_OFFSET);
    struct Case {
        const char* name;
        LevelSet levels;
        CoastlinePoint end;
        bool along;
    };
    // In the second case the sides pass straight through the border and none lies on it. In the
    // third the end is 400 units south of an islet only 20 units high. In the last the shore does
    // run along the border, but from the end it also leads west, so a continuation is still due in
    // the neighbour.
    const Case cases[] = {
        {"the islet's corner on the border", levels({islet_ring}), at_south, true},
        {"the same shore going on past the border",
         levels({ring({{cell.west - 10 * unit, south}, {cell.west + 28 * unit, south}, {cell.west + 28 * unit, north},
                       {cell.west - 10 * unit, north}})}),
         at_south, false},
        {"no shoreline touches the border there", levels({islet_ring}), {COASTLINE_OFFSET, at_south.y + 400}, false},
        // Another shore's crossing a unit or two away has its own ends (a fjord's cell at 8.44 E 61.3 N:
        // a latitude unit is three quarters of a longitude unit, and a reach taken in longitude held it for this one's).
        {"another shore crosses 1.2 units south", levels({islet_ring, crossing(1.2)}), at_south, true},
        {"another shore crosses 1.8 units south", levels({islet_ring, crossing(1.8)}), at_south, true},
        {"the shore runs along the border and on into the neighbour from the end",
         levels({ring({{cell.west, south}, {cell.west - 10 * unit, south - 20 * y_unit},
                       {cell.west + 28 * unit, south - 20 * y_unit}, {cell.west + 28 * unit, north},
                       {cell.west, north}})}),
         at_south, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runs_along_border(c.levels, cell, c.end), c.along);
    }
}
