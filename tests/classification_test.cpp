#include "classification.h"
#include "fixtures.h"
#include "grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const BBox CELL = cell_box(682, 154);

Points around(const BBox& b, double margin)
{
    return box_points(b.west - margin, b.east + margin, b.south - margin, b.north + margin);
}

// A ring whose east side runs through the middle of the box.
Points west_half(const BBox& b)
{
    return box_points(b.west - 1, (b.west + b.east) / 2, b.south - 1, b.north + 1);
}

ClassifiedCell classified(const Levels& levels)
{
    std::optional<ClassifiedCell> cell = classify_cell(make_levels(levels), 682, 154);
    EXPECT_TRUE(cell.has_value());
    return cell ? std::move(*cell) : ClassifiedCell();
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
    const Case cases[] = {
        {"nothing reaches it", {{speck}}, SubCellKind::Water},
        {"land covers it", {{around(s, 0.1)}}, SubCellKind::Land},
        {"land and lake cover it", {{around(s, 0.1)}, {around(s, 0.05)}}, SubCellKind::Water},
        {"island in the lake covers it", {{around(s, 0.1)}, {around(s, 0.05)}, {around(s, 0.02)}}, SubCellKind::Land},
        {"pond on the island covers it",
         {{around(s, 0.1)}, {around(s, 0.05)}, {around(s, 0.02)}, {around(s, 0.01)}},
         SubCellKind::Water},
        {"lake shore through land", {{around(s, 0.1)}, {west_half(s)}}, SubCellKind::LandCoast},
        {"coastline through it", {{west_half(s)}, {around(s, 0.05)}}, SubCellKind::WaterCoast},
        {"island shore in a lake", {{around(s, 0.1)}, {around(s, 0.05)}, {west_half(s)}}, SubCellKind::WaterCoast},
        {"lake shore without land", {{speck}, {west_half(s)}}, SubCellKind::WaterCoast},
        {"land just inside the tolerance", {{speck, around(s, -5e-8)}}, SubCellKind::Land},
        {"land beyond the tolerance", {{speck, around(s, -2e-7)}}, SubCellKind::WaterCoast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(classified(c.levels).subcell(10, 10).kind, c.expected);
    }
}

TEST(Classification, SubcellsGetTheirOwnShoreline)
{
    ClassifiedCell cell = classified({{west_half(CELL)}});
    EXPECT_EQ(cell.subcell(0, 5).kind, SubCellKind::Land);
    EXPECT_EQ(cell.subcell(15, 5).kind, SubCellKind::Land);
    EXPECT_EQ(cell.subcell(16, 5).kind, SubCellKind::Water);
    EXPECT_TRUE(equals_box(cell.subcell(15, 5).levels.level(1), subcell_box(CELL, 15, 5)));
    EXPECT_TRUE(cell.subcell(31, 31).levels.level(1).empty());
    EXPECT_NEAR(covered_area(cell.levels.level(1)), (CELL.east - CELL.west) * (CELL.north - CELL.south) / 2, 1e-12);
}

TEST(Classification, ShorelineOnASubcellBorderMakesNoCoast)
{
    double border = subcell_box(CELL, 8, 0).west;
    ClassifiedCell cell = classified({{box_points(CELL.west - 1, border, CELL.south - 1, CELL.north + 1)}});
    EXPECT_EQ(cell.subcell(7, 9).kind, SubCellKind::Land);
    EXPECT_EQ(cell.subcell(8, 9).kind, SubCellKind::Water);
}

TEST(Classification, NoDataIsDecidedOnTheRowsSet)
{
    EXPECT_FALSE(classify_cell(make_levels({}), 682, 154));
    EXPECT_FALSE(classify_cell(make_levels({{box_points(CELL.west, CELL.east, CELL.south, CELL.north)}}), 682, 154));
    // Open sea in a row that holds shoreline elsewhere still has data.
    ClassifiedCell cell = classified({{box_points(CELL.east + 0.1, CELL.east + 0.2, 35.6, 35.7)}});
    ASSERT_EQ(cell.subcells.size(), 1024u);
    for (const SubCell& subcell : cell.subcells)
        EXPECT_EQ(subcell.kind, SubCellKind::Water);
}
