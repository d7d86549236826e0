/*
 * Pins the grid's numbering to exact coordinates: columns run east from the antimeridian, rows run
 * south from the pole, and a cell's subcells follow the same directions. The comparisons can be
 * exact because the steps, 360 / 768 = 0.46875 and 180 / 512 = 0.3515625 degrees, and their 32nd
 * parts are binary fractions.
 */
#include "cell_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

TEST(CellGrid, EdgesOfColumnsAndRows)
{
    EXPECT_EQ(cell_longitude(0), 180);
    EXPECT_EQ(cell_longitude(383), 359.53125);
    EXPECT_EQ(cell_longitude(384), 0);
    EXPECT_EQ(cell_longitude(767), 179.53125);
    EXPECT_EQ(cell_longitude(768), 180);
    EXPECT_EQ(cell_latitude(0), 90);
    EXPECT_EQ(cell_latitude(512), -90);
}

TEST(CellGrid, CellAndSubcellBoundsAreExact)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    EXPECT_EQ(cell->bbox.west, 139.6875);
    EXPECT_EQ(cell->bbox.east, 140.15625);
    EXPECT_EQ(cell->bbox.south, 35.5078125);
    EXPECT_EQ(cell->bbox.north, 35.859375);
    const SubCell& first = cell->subcell(0, 0);
    EXPECT_EQ(first.bbox.west, 139.6875);
    EXPECT_EQ(first.bbox.east, 139.7021484375);
    EXPECT_EQ(first.bbox.south, 35.848388671875);
    EXPECT_EQ(first.bbox.north, 35.859375);
    const SubCell& last = cell->subcell(31, 31);
    EXPECT_EQ(last.bbox.west, 140.1416015625);
    EXPECT_EQ(last.bbox.east, 140.15625);
    EXPECT_EQ(last.bbox.south, 35.5078125);
    EXPECT_EQ(last.bbox.north, 35.518798828125);
    // Subcells are stored column by column: (3, 5) is at 3 * 32 + 5 = 101.
    EXPECT_EQ(&cell->subcell(3, 5), &cell->subcells[3 * 32 + 5]);
    for (int i = 0; i + 1 < SUBCELLS; ++i)
        EXPECT_EQ(cell->subcell(i, 0).bbox.east, cell->subcell(i + 1, 0).bbox.west);
}

TEST(CellGrid, GreenwichAndAntimeridianColumns)
{
    auto cell = std::make_unique<Cell>();
    cell->init(383, 100);
    EXPECT_EQ(cell->bbox.west, 359.53125);
    // cell_longitude(384) is 0, but as an east side the meridian has to be 360, or the box would
    // end west of where it starts.
    EXPECT_EQ(cell->bbox.east, 360);
    EXPECT_EQ(cell->subcell(31, 7).bbox.east, 360);
    EXPECT_EQ(cell_box(384, 100).west, 0);
    EXPECT_EQ(cell_box(384, 100).east, 0.46875);
    EXPECT_EQ(cell_box(0, 0).west, 180);
    EXPECT_EQ(cell_box(0, 0).east, 180.46875);
    EXPECT_EQ(cell_box(767, 0).east, 180);
}
