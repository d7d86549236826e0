/*
 * Checks a grid of 768 columns by 512 rows, with cells 0.46875 degrees wide and 0.3515625 high.
 * Columns count east from longitude 180, rows south from latitude 90. The first tests go from
 * indexes to the boxes of cells, subcells and blocks, the later ones from points back to units and
 * indexes. Edges are compared with exact equality, which works because both cell sizes are binary
 * fractions that doubles hold without rounding.
 */
#include "grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(Grid, EdgesOfColumnsAndRows)
{
    EXPECT_EQ(cell_longitude(0), 180);
    EXPECT_EQ(cell_longitude(383), 359.53125);
    EXPECT_EQ(cell_longitude(384), 0);
    EXPECT_EQ(cell_longitude(767), 179.53125);
    EXPECT_EQ(cell_longitude(768), 180);
    EXPECT_EQ(cell_latitude(0), 90);
    EXPECT_EQ(cell_latitude(512), -90);
}

TEST(Grid, CellSubcellAndBlockBoundsAreExact)
{
    // West is 180 + 682 * 0.46875 = 499.6875, less 360; north is 90 - 154 * 0.3515625.
    const BBox cell = cell_box(682, 154);
    EXPECT_EQ(cell.west, 139.6875);
    EXPECT_EQ(cell.east, 140.15625);
    EXPECT_EQ(cell.south, 35.5078125);
    EXPECT_EQ(cell.north, 35.859375);
    const BBox first = subcell_box(cell, 0, 0);
    EXPECT_EQ(first.west, 139.6875);
    EXPECT_EQ(first.east, 139.7021484375);
    EXPECT_EQ(first.south, 35.848388671875);
    EXPECT_EQ(first.north, 35.859375);
    const BBox last = subcell_box(cell, 31, 31);
    EXPECT_EQ(last.west, 140.1416015625);
    EXPECT_EQ(last.east, 140.15625);
    EXPECT_EQ(last.south, 35.5078125);
    EXPECT_EQ(last.north, 35.518798828125);
    // Neighbours must share the very same double, or a point on the border could fall between two
    // subcells or into both.
    for (int i = 0; i + 1 < SUBCELLS; ++i)
        EXPECT_EQ(subcell_box(cell, i, 0).east, subcell_box(cell, i + 1, 0).west);
    // Starts at subcell (16, 0) and spans 16 each way: the cell's north-east quarter.
    const BBox quarter = block_box(cell, 16, 0, 16);
    EXPECT_EQ(quarter.west, subcell_box(cell, 16, 0).west);
    EXPECT_EQ(quarter.east, cell.east);
    EXPECT_EQ(quarter.north, cell.north);
    EXPECT_EQ(quarter.south, subcell_box(cell, 16, 15).south);
}

TEST(Grid, GreenwichAndAntimeridianColumns)
{
    const BBox west_of_greenwich = cell_box(383, 100);
    EXPECT_EQ(west_of_greenwich.west, 359.53125);
    // An east edge on Greenwich stays 360 rather than wrapping to 0, so east remains greater than
    // west.
    EXPECT_EQ(west_of_greenwich.east, 360);
    EXPECT_EQ(subcell_box(west_of_greenwich, 31, 7).east, 360);
    EXPECT_EQ(cell_box(384, 100).west, 0);
    EXPECT_EQ(cell_box(384, 100).east, 0.46875);
    EXPECT_EQ(cell_box(0, 0).west, 180);
    EXPECT_EQ(cell_box(0, 0).east, 180.46875);
    EXPECT_EQ(cell_box(767, 0).east, 180);
}

TEST(Grid, TheExtentOfACellRectangleCoversEveryCell)
{
    struct Case {
        const char* what;
        // Both corners are inclusive: rows 154 to 156 end at 90 - 157 * 0.3515625 = 34.8046875.
        CellRectangle cells;
        LongitudeFrame frame;
        BBox extent;
    };
    const Case cases[] = {
        {"east of Greenwich", {682, 154, 683, 156}, LongitudeFrame::From0To360,
         BBox(139.6875, 140.625, 34.8046875, 35.859375)},
        {"across the seam in -180..180", {382, 108, 385, 108}, LongitudeFrame::From180West,
         BBox(-0.9375, 0.9375, 51.6796875, 52.03125)},
        // The columns west of the seam lie at 359.06..360: the whole width is
        // covered, where the corner cells alone would leave out 383 and 384.
        {"across the seam in 0..360", {382, 108, 385, 108}, LongitudeFrame::From0To360,
         BBox(0, 360, 51.6796875, 52.03125)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(cells_extent(c.cells, c.frame).approx_equals(c.extent));
    }
}

TEST(Grid, MaskAndCoastlineUnits)
{
    const BBox cell = cell_box(682, 154);
    const BBox subcell = subcell_box(cell, 4, 6);
    struct Case {
        const char* name;
        Point p;
        int mask_x, mask_y, coast_x, coast_y;
    };
    // Both units grow southward. Subcell column 4 starts at 4080 + 1020 = 5100 and ends at 5355,
    // so its middle, 5227.5, becomes 5227.
    const Case cases[] = {
        {"north-west corner", {subcell.west, subcell.north}, 0, 0, 4080 + 8160 * 4 / 32, 4080 + 8160 * 6 / 32},
        {"south-east corner", {subcell.east, subcell.south}, 255, 255, 4080 + 8160 * 5 / 32, 4080 + 8160 * 7 / 32},
        {"middle truncates", {(subcell.west + subcell.east) / 2, (subcell.north + subcell.south) / 2}, 127, 127,
         5227, 5737},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskPoint m = mask_point(subcell, c.p);
        EXPECT_EQ(m.x, c.mask_x);
        EXPECT_EQ(m.y, c.mask_y);
        CoastlinePoint k = coastline_point(cell, c.p);
        EXPECT_EQ(k.x, c.coast_x);
        EXPECT_EQ(k.y, c.coast_y);
    }
    // Here the second index counts up from the south edge, unlike subcell_box(), and a point on
    // the far edge stays in subcell 31 instead of giving 32.
    EXPECT_EQ(subcell_position(cell, {cell.east, cell.north}), (SubcellPosition{31, 31}));
    EXPECT_EQ(subcell_position(cell, {cell.west, cell.south}), (SubcellPosition{0, 0}));
}

TEST(CellConversion, LongitudeToColumn)
{
    struct Case {
        double longitude;
        int column;
    };
    // Exactly 180 gives 768, one past the last column, while anything beyond it wraps to column 0.
    // Slightly west of -180 also gives 0, not a negative column.
    const Case cases[] = {
        {139.7, 682}, {220, 85}, {-140, 85}, {0, 384}, {360, 384}, {359.9, 383},
        {-180, 0},    {-180.3, 0}, {180, 768}, {180.0000001, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        EXPECT_EQ(longitude_to_column(c.longitude), c.column);
    }
}

TEST(CellConversion, LatitudeToRow)
{
    struct Case {
        double latitude;
        int row;
    };
    // Latitude -90 gives 512, one past the last row, so callers can't use every result as a row
    // index.
    const Case cases[] = {{35.7, 154}, {90, 0}, {0, 256}, {-89.9999, 511}, {90.1, 0}, {-90, 512}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        EXPECT_EQ(latitude_to_row(c.latitude), c.row);
    }
}

TEST(CellConversion, HugeValuesSaturateInsteadOfOverflowing)
{
    // Converting an out-of-range double to int is undefined in C++, so the limits must be applied
    // first. Rows grow southward, hence the lowest int for a huge latitude.
    EXPECT_EQ(longitude_to_column(1e300), 2147483647);
    EXPECT_EQ(latitude_to_row(1e300), -2147483647 - 1);
}
