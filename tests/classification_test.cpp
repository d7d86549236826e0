#include "cell_grid.h"
#include "fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

Ring around(const BBox& b, double margin)
{
    return box_ring(b.west - margin, b.east + margin, b.south - margin, b.north + margin);
}

// A ring whose east side runs through the middle of the box.
Ring west_half(const BBox& b)
{
    return box_ring(b.west - 1, (b.west + b.east) / 2, b.south - 1, b.north + 1);
}

} // namespace

TEST(Classification, KindsFollowTheLevelsFromTheOutsideIn)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    const BBox s = cell->subcell(10, 10).bbox;
    // Keeps the row's set from being uniform in the cases without other shoreline.
    const Ring speck = box_ring(cell->bbox.west + 0.001, cell->bbox.west + 0.002, cell->bbox.south + 0.001,
                                cell->bbox.south + 0.002);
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
        auto row = make_levels(c.levels);
        ASSERT_TRUE(cell->classify(*row));
        EXPECT_EQ(cell->subcell(10, 10).kind, c.expected);
    }
}

TEST(Classification, SubcellsGetTheirOwnShoreline)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    auto row = make_levels({{west_half(cell->bbox)}});
    ASSERT_TRUE(cell->classify(*row));
    EXPECT_EQ(cell->subcell(0, 5).kind, SubCellKind::Land);
    EXPECT_EQ(cell->subcell(15, 5).kind, SubCellKind::Land);
    EXPECT_EQ(cell->subcell(16, 5).kind, SubCellKind::Water);
    EXPECT_TRUE(cell->subcell(15, 5).levels->level(1).equals_box(cell->subcell(15, 5).bbox));
    EXPECT_TRUE(cell->subcell(31, 31).levels->level(1).is_empty());
    cell->release_subcell_levels();
    EXPECT_EQ(cell->subcell(15, 5).levels, nullptr);
}

TEST(Classification, ShorelineOnASubcellBorderMakesNoCoast)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    const BBox& b = cell->bbox;
    double border = cell->subcell(8, 0).bbox.west;
    auto row = make_levels({{box_ring(b.west - 1, border, b.south - 1, b.north + 1)}});
    ASSERT_TRUE(cell->classify(*row));
    EXPECT_EQ(cell->subcell(7, 9).kind, SubCellKind::Land);
    EXPECT_EQ(cell->subcell(8, 9).kind, SubCellKind::Water);
}

TEST(Classification, NoDataIsDecidedOnTheRowsSet)
{
    auto cell = std::make_unique<Cell>();
    cell->init(682, 154);
    EXPECT_FALSE(cell->classify(*make_levels({})));
    EXPECT_NE(cell->levels, nullptr);
    EXPECT_FALSE(cell->classify(*make_levels({{box_ring(cell->bbox.west, cell->bbox.east, cell->bbox.south,
                                                       cell->bbox.north)}})));
    // Open sea in a row that holds shoreline elsewhere still has data.
    auto row = make_levels({{box_ring(cell->bbox.east + 0.1, cell->bbox.east + 0.2, 35.6, 35.7)}});
    ASSERT_TRUE(cell->classify(*row));
    for (const SubCell& subcell : cell->subcells)
        EXPECT_EQ(subcell.kind, SubCellKind::Water);
}
