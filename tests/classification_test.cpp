/*
 * Checks how classify_cell sorts a cell's subcells into land, water and the two kinds of coast
 * from up to four nested levels of rings. The tests lay rings around, inside or halfway across a
 * box, classify the one cell at column 682, row 154, and read back kinds, shorelines and row
 * masks. They also cover the false result for a cell without data and the reuse of one
 * ClassifiedCell for several calls, where each call has to replace what the last one left.
 */
#include "classification.h"
#include "fixtures.h"
#include "grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const BBox CELL = cell_box(682, 154);

Points around(const BBox& b, double margin)
{
    // A negative margin shrinks the ring to inside the box, which the tolerance cases and the
    // small lake in the storage test use.
    return box_points(b.west - margin, b.east + margin, b.south - margin, b.north + margin);
}

// A ring whose east side runs through the middle of the box.
Points west_half(const BBox& b)
{
    // The other three sides lie a whole degree outside, more than a cell's width or height, so the
    // middle line is the only shore in the box.
    return box_points(b.west - 1, (b.west + b.east) / 2, b.south - 1, b.north + 1);
}

ClassifiedCell classified(const Levels& levels)
{
    ClassifiedCell cell;
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(classify_cell(make_levels(levels), 682, 154, LongitudeFrame::From0To360, cell));
    return cell;
}

} // namespace

TEST(Classification, KindsFollowTheLevelsFromTheOutsideIn)
{
    const BBox s = subcell_box(CELL, 10, 10);
    // Keeps the row's set from being uniform in the cases without other shoreline.
    const Points speck = box_points(CELL.west + 0.001, CELL.west + 0.002, CELL.south + 0.001, CELL.south + 0.002);
    struct Case {
        const char* name;
        Levels levels;
        SubCellKind expected;
    };
    // The last level that covers the whole subcell decides its ground: land for levels 1 and 3,
    // water for 2 and 4, and water if none does. A shore from a later level then makes it that
    // ground's coast. With level 1 covering, a shore in 2, level 3 covering and a shore in 4, the
    // ground is level 3's land and the result LandCoast. The last two cases put the tolerance
    // between 5e-8 and 2e-7 degrees.
    const Case cases[] = {
        {"nothing reaches it", {{speck}}, SubCellKind::Water},
        {"land covers it", {{around(s, 0.1)}}, SubCellKind::Land},
        {"land and lake cover it", {{around(s, 0.1)}, {around(s, 0.05)}}, SubCellKind::Water},
        {"island in the lake covers it", {{around(s, 0.1)}, {around(s, 0.05)}, {around(s, 0.02)}}, SubCellKind::Land},
        {"pond on the island covers it",
         {{around(s, 0.1)}, {around(s, 0.05)}, {around(s, 0.02)}, {around(s, 0.01)}},
         SubCellKind::Water},
        {"lake shore through land", {{around(s, 0.1)}, {west_half(s)}}, SubCellKind::LandCoast},
        {"coastline through it", {{west_half(s)}}, SubCellKind::WaterCoast},
        // A later level that covers the subcell paints over the shores before it
        // (generalised data has an island's shore cross its lake's).
        {"a lake over a coastline", {{west_half(s)}, {around(s, 0.05)}}, SubCellKind::Water},
        {"an island over a lake shore", {{around(s, 0.1)}, {west_half(s)}, {around(s, 0.02)}}, SubCellKind::Land},
        {"a pond shore on an island over a lake shore",
         {{around(s, 0.1)}, {west_half(s)}, {around(s, 0.02)}, {west_half(s)}},
         SubCellKind::LandCoast},
        {"island shore in a lake", {{around(s, 0.1)}, {around(s, 0.05)}, {west_half(s)}}, SubCellKind::WaterCoast},
        {"lake shore without land", {{speck}, {west_half(s)}}, SubCellKind::WaterCoast},
        {"land just inside the tolerance", {{speck, around(s, -5e-8)}}, SubCellKind::Land},
        {"land beyond the tolerance", {{speck, around(s, -2e-7)}}, SubCellKind::WaterCoast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classified(c.levels).kind(10, 10), c.expected);
    }
}

TEST(Classification, SubcellsGetTheirOwnShoreline)
{
    // The middle of 32 columns is the border between 15 and 16, so the shore divides the cell
    // without entering a subcell, and no coast kind appears.
    ClassifiedCell cell = classified({{west_half(CELL)}});
    EXPECT_EQ(cell.kind(0, 5), SubCellKind::Land);
    EXPECT_EQ(cell.kind(15, 5), SubCellKind::Land);
    EXPECT_EQ(cell.kind(16, 5), SubCellKind::Water);
    // Only coast subcells keep a shoreline of their own.
    EXPECT_TRUE(cell.subcell_levels(15, 5).level(1).empty());
    EXPECT_TRUE(cell.subcell_levels(31, 31).level(1).empty());
    EXPECT_NEAR(covered_area(cell.levels.level(1)), (CELL.east - CELL.west) * (CELL.north - CELL.south) / 2, 1e-12);
    // Asked again after the shorelines were read, since reading them must not change a kind.
    EXPECT_EQ(cell.kind(15, 5), SubCellKind::Land);
}

TEST(Classification, ShorelineOnASubcellBorderMakesNoCoast)
{
    double border = subcell_box(CELL, 8, 0).west;
    ClassifiedCell cell = classified({{box_points(CELL.west - 1, border, CELL.south - 1, CELL.north + 1)}});
    EXPECT_EQ(cell.kind(7, 9), SubCellKind::Land);
    EXPECT_EQ(cell.kind(8, 9), SubCellKind::Water);
}

TEST(Classification, NoDataIsDecidedOnTheRowsSet)
{
    ClassifiedCell cell;
    const LongitudeFrame frame = LongitudeFrame::From0To360;
    // Without any ring, and with one that fills the cell exactly, no shoreline remains to draw:
    // all sea and all land both count as no data.
    EXPECT_FALSE(classify_cell(make_levels({}), 682, 154, frame, cell));
    EXPECT_FALSE(classify_cell(make_levels({{box_points(CELL.west, CELL.east, CELL.south, CELL.north)}}), 682, 154,
                               frame, cell));
    // Open sea in a row that holds shoreline elsewhere still has data.
    cell = classified({{box_points(CELL.east + 0.1, CELL.east + 0.2, 35.6, 35.7)}});
    for (int i = 0; i < SUBCELLS; ++i)
        for (int j = 0; j < SUBCELLS; ++j)
            EXPECT_EQ(cell.kind(i, j), SubCellKind::Water);
}

TEST(Classification, OneCellsStorageServesTheNext)
{
    // A coastal cell, then open sea in the same storage, then the coastal
    // cell again: nothing of the one before remains.
    LevelSet coastal = make_levels({{west_half(CELL)}, {around(subcell_box(CELL, 3, 3), -1e-4)}});
    // The lake in level 2 lies 1e-4 degrees inside subcell (3, 3), which the west half covers with
    // land, so that subcell becomes LandCoast with a level 2 shoreline of its own. Both would show
    // up in the sea cell if the storage were not reset.
    ClassifiedCell cell;
    ASSERT_TRUE(classify_cell(coastal, 682, 154, LongitudeFrame::From0To360, cell));
    EXPECT_EQ(cell.kind(3, 3), SubCellKind::LandCoast);
    EXPECT_FALSE(cell.subcell_levels(3, 3).level(2).empty());
    EXPECT_EQ(cell.coast_rows(3) & (1u << 3), 1u << 3);
    // The island is east of the cell but within its row's latitudes, so the call returns true and
    // really fills the storage with open sea.
    ASSERT_TRUE(classify_cell(make_levels({{box_points(CELL.east + 0.1, CELL.east + 0.2, 35.6, 35.7)}}), 682, 154,
                              LongitudeFrame::From0To360, cell));
    EXPECT_EQ(cell.kind(3, 3), SubCellKind::Water);
    EXPECT_TRUE(cell.subcell_levels(3, 3).level(2).empty());
    EXPECT_TRUE(cell.levels.level(1).empty());
    for (int i = 0; i < SUBCELLS; ++i) {
        EXPECT_EQ(cell.land_rows(i), 0u);
        EXPECT_EQ(cell.coast_rows(i), 0u);
    }
    ASSERT_TRUE(classify_cell(coastal, 682, 154, LongitudeFrame::From0To360, cell));
    EXPECT_EQ(cell.coast_rows(3) & (1u << 3), 1u << 3);
    // Column 0 is in the western half and has its land again, while column 20 below lies east of
    // the middle and stays water.
    EXPECT_NE(cell.land_rows(0), 0u);
    EXPECT_EQ(cell.kind(20, 3), SubCellKind::Water);
}
