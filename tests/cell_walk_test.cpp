#include "cell_walk.h"
#include "fixtures.h"
#include "grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

using Blocks = std::map<std::pair<int, int>, std::string>;

GeneratorOptions with_jobs(int jobs)
{
    GeneratorOptions options;
    options.jobs = jobs;
    return options;
}

// The blocks of every cell with data, and the cells without, by walking the rectangle.
Blocks walk(const LevelSet& levels, const CellRectangle& cells, int jobs = 1)
{
    Blocks blocks;
    BBox area = cells_extent(cells, LongitudeFrame::From0To360);
    walk_cells(cells, LongitudeFrame::From0To360, std::nullopt, levels.clip(area), with_jobs(jobs), [&](int u, int v, CellResult& result) {
        if (result.error)
            std::rethrow_exception(result.error);
        blocks[{u, v}] = result.output ? result.output->lwm + result.output->vtp : "no data";
    });
    return blocks;
}

// Land on both sides of the Greenwich meridian in every row, in the 0..360
// frame of level files: an island in column 383 (359.53..360) and a coast
// across 384 and 385.
LevelSet seam_levels()
{
    double south = cell_box(383, 109).south + 0.05, north = cell_box(383, 107).north - 0.05;
    return make_levels({{box_points(359.6, 359.9, south, north), box_points(0, 0.7, south - 0.1, north - 0.1)}});
}

} // namespace

TEST(CellWalk, ARectangleAcrossTheColumnSeamGetsEveryCellsShoreline)
{
    LevelSet levels = seam_levels();
    Blocks across = walk(levels, {382, 107, 386, 109});
    Blocks west = walk(levels, {382, 107, 383, 109});
    Blocks east = walk(levels, {384, 107, 386, 109});
    Blocks sides = west;
    sides.insert(east.begin(), east.end());
    ASSERT_EQ(across.size(), sides.size());
    for (const auto& [cell, block] : sides) {
        SCOPED_TRACE(std::to_string(cell.first) + ":" + std::to_string(cell.second));
        EXPECT_EQ(across.at(cell), block);
    }
    // The cells on both sides of the meridian have their coastline, and none is left as sea.
    EXPECT_NE(across.at({383, 108}).find("VTPPolyCount"), std::string::npos);
    EXPECT_NE(across.at({385, 108}).find("VTPPolyCount"), std::string::npos);
}

TEST(CellWalk, AnyNumberOfJobsGivesTheSameCellsInTheSameOrder)
{
    LevelSet levels = make_levels({{box_points(139.6, 140.3, 35.2, 35.7)}, {box_points(139.9, 140.0, 35.4, 35.5)}});
    const CellRectangle cells{680, 152, 684, 156};
    std::vector<std::pair<int, int>> order;
    BBox area = cell_box(680, 152);
    area.expand(cell_box(684, 156));
    LevelSet rectangle = levels.clip(area);
    walk_cells(cells, LongitudeFrame::From0To360, std::nullopt, rectangle, with_jobs(4), [&](int u, int v, CellResult&) { order.emplace_back(u, v); });
    ASSERT_EQ(order.size(), 25u);
    for (std::size_t k = 0; k < order.size(); ++k)
        EXPECT_EQ(order[k], (std::pair<int, int>(680 + static_cast<int>(k) % 5, 152 + static_cast<int>(k) / 5)));
    EXPECT_EQ(walk(levels, cells, 1), walk(levels, cells, 4));
}

TEST(CellWalk, AFailingCommitStopsTheWorkers)
{
    LevelSet levels = make_levels({{box_points(139.6, 140.3, 35.2, 35.7)}});
    BBox area = cell_box(600, 100);
    area.expand(cell_box(700, 200));
    LevelSet rectangle = levels.clip(area);
    int committed = 0;
    EXPECT_EQ(failure_of([&] {
                  walk_cells({600, 100, 700, 200}, LongitudeFrame::From0To360, std::nullopt, rectangle, with_jobs(4), [&](int, int, CellResult&) {
                      if (++committed == 1000)
                          throw Failure("Stop\n");
                  });
              }),
              "Stop\n");
    EXPECT_EQ(committed, 1000);
}

TEST(CellWalk, AFailingRowClipSurfacesAtItsFirstCellOnAnyNumberOfJobs)
{
    // A ring GEOS refuses (a coordinate that is no number) in the rectangle's
    // third row: its clip fails whether a worker prefetches the row or its
    // first cell clips it, and the failure comes in that cell's place.
    const double nan = std::nan("");
    BBox third_row = cell_box(680, 156);
    third_row.expand(cell_box(684, 156));
    Ring broken{{{third_row.west - 0.1, third_row.south + 0.1}, {nan, third_row.south + 0.2},
                 {third_row.east + 0.1, third_row.south + 0.1}, {third_row.east + 0.1, third_row.south + 0.2}},
                false};
    LevelSet levels;
    levels.set_level(1, {box_ring(BBox(139.6, 140.3, 35.2, 35.7)), broken});
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(std::to_string(jobs) + " jobs");
        std::vector<std::pair<int, int>> committed;
        std::string failure = failure_of([&] {
            walk_cells({680, 154, 684, 158}, LongitudeFrame::From0To360, std::nullopt, levels, with_jobs(jobs),
                       [&](int u, int v, CellResult& result) {
                           if (result.error)
                               std::rethrow_exception(result.error);
                           committed.emplace_back(u, v);
                       });
        });
        EXPECT_EQ(failure, "Polygon clipping failed in ClipByRect\n");
        ASSERT_EQ(committed.size(), 10u);
        EXPECT_EQ(committed.back(), std::pair(684, 155));
    }
}
