// Both programs' cores on the whole world at intermediate resolution, for
// regions whose shorelines are known to be hard.

#include "box_file.h"
#include "cell_pipeline.h"
#include "classification.h"
#include "extractor.h"
#include "coverage.h"
#include "generator_run.h"
#include "grid.h"
#include "fixtures.h"
#include "shore_truth.h"

#include <gmock/gmock.h>
#include <algorithm>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>

namespace {

const std::string WORLD = std::string(SAMPLE_DIR) + "/world_i.b";

// Runs the extractor for the box in the working directory and loads what it wrote.
LevelSet extract_world(double west, double east, double south, double north, bool cross_greenwich = false)
{
    // The extractor writes into the working directory, so callers hold a ScopedWorkDir around
    // this. A warning on the error stream fails the test, though the levels are still loaded and
    // returned.
    ExtractorOptions options;
    options.cross_greenwich = cross_greenwich;
    Printed printed = printed_by(
        [&] { extract_levels(WORLD, request_box(west, east, south, north, cross_greenwich), options); });
    EXPECT_EQ(printed.err.find("Warning"), std::string::npos);
    return load_levels();
}

// A cell must be asked for in the frame its levels are in: column 383 ends at 0 degrees in
// From180West but at 360 in From0To360.
struct Generated {
    LevelSet levels;
    LongitudeFrame frame;
};

// Extracts the box in a directory of its own and loads what the run would.
Generated extracted(double west, double east, double south, double north, bool cross_greenwich = false)
{
    ScopedWorkDir dir;
    Generated generated;
    generated.levels = extract_world(west, east, south, north, cross_greenwich);
    // The box file is read from the working directory, so the frame has to be settled while dir is
    // still in scope.
    generated.frame = frame_of(read_box_file(), generated.levels);
    return generated;
}

std::optional<CellOutput> cell_of(const Generated& generated, int u, int v)
{
    return process_cell(generated.levels, u, v, generated.frame, GeneratorOptions());
}

// The latitudes where the cell's polylines meet its border at the longitude x.
std::vector<double> border_crossings(const std::vector<Polyline>& polylines, double x)
{
    // Only the first and last points count, so no polyline may be empty; one with both ends on x
    // gives two entries. Sorting lets two cells be compared pairwise whatever the order of their
    // polylines.
    std::vector<double> ys;
    for (const Polyline& polyline : polylines)
        for (const Point& end : {polyline.front(), polyline.back()})
            if (std::fabs(end.x - x) < 1e-9)
                ys.push_back(end.y);
    std::sort(ys.begin(), ys.end());
    return ys;
}

int ring_count(const std::string& level_file)
{
    return std::stoi(level_file.substr(0, level_file.find('\n')));
}

} // namespace

TEST(World, MaskAndCoastlineFollowTheLevelsWhereRingsNestOrOverlap)
{
    struct Region {
        const char* name;
        double west, east, south, north;
        int first_column, first_row, last_column, last_row;
    };
    // A cell is 0.46875 degrees wide, counted from 180 west, and 0.3515625 high, counted from the
    // north pole. Columns 369 to 371 thus run from about -7.03 to -5.63, inside the box extracted;
    // a region added here needs its cells inside its box too.
    const Region regions[] = {
        {"south-western Iberia: channels that became holes", -10, -5, 36, 44, 369, 150, 371, 152},
        {"Venice: islands overlapping the mainland", 11.5, 13.5, 44.5, 46.5, 409, 125, 411, 127},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        ScopedWorkDir dir;
        auto levels = extract_world(region.west, region.east, region.south, region.north);
        int polylines = 0;
        for (int v = region.first_row; v <= region.last_row; ++v)
            for (int u = region.first_column; u <= region.last_column; ++u) {
                SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
                CellCheck check = check_cell(levels, u, v);
                EXPECT_EQ(check.hard_mismatches, 0);
                EXPECT_EQ(check.wrong_side_segments, 0);
                polylines += check.polylines;
            }
        // Cells without any coastline would pass the checks above with nothing compared, so the
        // region has to show some.
        EXPECT_GT(polylines, 5);
    }
}

TEST(World, AnIslandOverItsLakesShoreIsLand)
{
    // Lake Superior's south shore crosses the Keweenaw island at this
    // resolution: subcell 31, 27 of cell 194:121 lies in both, and the island
    // painted last makes it land.
    ScopedWorkDir dir;
    // cells_box gives cells west of Greenwich in 0 to 360, here 270.46875 to 271.875. Taking off
    // 360 asks for the same box in negative degrees, -89.53125 to -88.125, so that it does not
    // count as one past 180.
    BBox box = cells_box({193, 120, 195, 122});
    auto levels = extract_world(box.west - 360, box.east - 360, box.south, box.north);
    ClassifiedCell cell;
    // Both corners of a cell rectangle are inclusive, so naming 194:121 twice clips to that one
    // cell. The assertion stops the test before kind() reads a cell that was not classified.
    ASSERT_TRUE(classify_cell(levels.clip(cells_extent({194, 121, 194, 121}, LongitudeFrame::From0To360)), 194, 121,
                              LongitudeFrame::From0To360, cell));
    EXPECT_EQ(cell.kind(31, 27), SubCellKind::Land);
    for (int v = 120; v <= 122; ++v)
        for (int u = 193; u <= 195; ++u) {
            SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
            EXPECT_EQ(check_cell(levels, u, v).hard_mismatches, 0);
        }
}

TEST(World, ABoxWhollyInlandKeepsItsLand)
{
    ScopedWorkDir dir;
    auto levels = extract_world(27.5, 29.5, 61.2, 62.4);
    // No level 1 shoreline crosses this box, so its land has to be written as one ring of four
    // points, the box's own corners. Without that ring the cells would have no land around their
    // lakes. The comparison is exact, down to the digits printed for 61.2 and 62.4.
    EXPECT_EQ(read_file("level1.gpc"), "1\n4\n"
                                       " 29.500000000000000  61.200000000000003\n"
                                       " 29.500000000000000  62.399999999999999\n"
                                       " 27.500000000000000  62.399999999999999\n"
                                       " 27.500000000000000  61.200000000000003\n");
    EXPECT_GT(ring_count(read_file("level2.gpc")), 10);
    for (auto [u, v] : {std::pair(443, 79), std::pair(444, 80)}) {
        SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
        CellCheck check = check_cell(levels, u, v);
        EXPECT_EQ(check.hard_mismatches, 0);
        EXPECT_EQ(check.wrong_side_segments, 0);
        EXPECT_GT(check.polylines, 0);
    }
}

TEST(World, AnExtractionAcrossGreenwichAgreesWithTheTwoSides)
{
    // The same two degrees on each side are extracted once together and once apart, so every cell
    // below has a counterpart made without crossing the meridian.
    Generated across = extracted(-2, 2, 50, 52, true);
    Generated west = extracted(-2, 0, 50, 52);
    Generated east = extracted(0, 2, 50, 52);
    EXPECT_EQ(across.frame, LongitudeFrame::From180West);
    EXPECT_EQ(west.frame, LongitudeFrame::From0To360);

    // Great Britain and France in one frame: rings on both sides of 0 degrees.
    bool west_of_greenwich = false, east_of_greenwich = false;
    for (const BBox& box : across.levels.ring_boxes(1)) {
        west_of_greenwich = west_of_greenwich || box.west < 0;
        east_of_greenwich = east_of_greenwich || box.east > 0;
    }
    EXPECT_TRUE(west_of_greenwich && east_of_greenwich);

    // Column 384 starts at 0 degrees, so these are three columns on each side, from -1.40625 to
    // 1.40625, well inside the box of -2 to 2.
    for (int v = 109; v <= 112; ++v)
        for (int u = 381; u <= 386; ++u) {
            SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
            const Generated& side = u < 384 ? west : east;
            CellCheck check = check_cell(across.levels, u, v, across.frame);
            EXPECT_EQ(check.hard_mismatches, 0);
            EXPECT_EQ(check.wrong_side_segments, 0);
            std::optional<CellOutput> one = cell_of(across, u, v), other = cell_of(side, u, v);
            // Both runs may leave a cell without output, and it is then skipped; only one of them
            // doing so ends the test.
            ASSERT_EQ(one.has_value(), other.has_value());
            if (!one)
                continue;
            // The same mask, painted, and the same number of coastline pieces.
            BBox box = cell_box(u, v, across.frame);
            EXPECT_EQ(count(hard_mismatches(render_mask(one->lwm, 4), render_mask(other->lwm, 4), across.levels, box, 1.5)),
                      0);
            EXPECT_EQ(one->polylines.size(), other->polylines.size());
        }

    // The coastline runs on across the meridian: where a polyline of the cell
    // west of it ends on 0 degrees, one of the cell east of it begins or ends.
    int crossings = 0;
    // Both cells are taken from the extraction across Greenwich, because only in its frame is
    // their common border at 0.0 for both. The sizes must match before the crossings are compared
    // by index.
    for (int v = 109; v <= 112; ++v) {
        SCOPED_TRACE("row " + std::to_string(v));
        std::optional<CellOutput> left = cell_of(across, 383, v), right = cell_of(across, 384, v);
        ASSERT_TRUE(left && right);
        std::vector<double> from_west = border_crossings(left->polylines, 0.0);
        std::vector<double> from_east = border_crossings(right->polylines, 0.0);
        ASSERT_EQ(from_west.size(), from_east.size());
        for (std::size_t k = 0; k < from_west.size(); ++k)
            EXPECT_NEAR(from_west[k], from_east[k], 1e-9);
        crossings += static_cast<int>(from_west.size());
    }
    // Rows without a crossing agree trivially, so at least one real crossing is required.
    EXPECT_GT(crossings, 0);
}

TEST(World, AllowingGreenwichChangesNothingForABoxOnOneSide)
{
    for (double west : {-10.0, 2.0}) {
        SCOPED_TRACE(west);
        std::vector<std::string> files[2];
        // The flag doubles as the index into files: 0 for the run without it, 1 for the run with
        // it. Each run has its own directory, so neither can read the other's files.
        for (bool cross_greenwich : {false, true}) {
            ScopedWorkDir dir;
            extract_world(west, west + 8, 50, 52, cross_greenwich);
            for (const char* name : {"level1.gpc", "level2.gpc", "level3.gpc", "level4.gpc", "levels.box"})
                files[cross_greenwich].push_back(read_file(name));
        }
        // Two nearly empty extractions would be equal as well, so level1.gpc must hold a real
        // shoreline.
        EXPECT_GT(files[0][0].size(), 1000u);
        EXPECT_EQ(files[0], files[1]);
    }
}

TEST(World, WarningsForCellsTheLevelFilesDoNotCover)
{
    Generated east = extracted(0, 2, 50, 52);
    const std::optional<BBox> box = BBox(0, 2, 50, 52);
    // Columns 384 to 387 span 0 to 1.875 degrees and rows 109 to 112 about 50.27 to 51.68, all
    // within the box. Starting at column 382 instead reaches back to -0.9375.
    EXPECT_EQ(coverage_warnings({384, 109, 387, 112}, east.frame, box, east.levels), "");
    EXPECT_EQ(coverage_warnings({382, 109, 385, 109}, east.frame, box, east.levels),
              "Warning: cells 382:109, 383:109 reach past the extracted box 0 2 50 52; outside it they come out as "
              "water\n");
    // Without levels.box, a rectangle across Greenwich over level files of one side.
    EXPECT_EQ(coverage_warnings({382, 109, 385, 109}, east.frame, std::nullopt, east.levels),
              "Warning: the level files hold no shoreline west of Greenwich; the cells there come out as water\n");
    EXPECT_EQ(coverage_warnings({384, 109, 385, 109}, east.frame, std::nullopt, east.levels), "");
}

TEST(World, TheBoxOfACellRectangle)
{
    struct Case {
        const char* name;
        CellRectangle cells;
        BBox box;
    };
    // Column 682 starts at 682 * 0.46875 - 180 = 139.6875, and row 154 has its northern edge at 90
    // - 154 * 0.3515625 = 35.859375. Cell sizes are exact binary fractions, so the edges can be
    // compared without a tolerance.
    const Case cases[] = {
        {"east of Greenwich", {682, 154, 683, 155}, BBox(139.6875, 140.625, 35.15625, 35.859375)},
        {"west of Greenwich", {380, 109, 383, 110}, BBox(358.125, 360, 50.9765625, 51.6796875)},
        {"across the seam", {383, 109, 384, 109}, BBox(-0.46875, 0.46875, 51.328125, 51.6796875)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BBox box = cells_box(c.cells);
        EXPECT_EQ(box.west, c.box.west);
        EXPECT_EQ(box.east, c.box.east);
        EXPECT_EQ(box.south, c.box.south);
        EXPECT_EQ(box.north, c.box.north);
    }
    // A box with 0 degrees inside it is refused unless crossing is allowed, and then its west
    // stays negative instead of moving to 359.53125.
    EXPECT_EQ(failure_of([] { request_box(-0.46875, 0.46875, 51, 52); }), "You can't cross greenwich.\n");
    EXPECT_EQ(request_box(-0.46875, 0.46875, 51, 52, true).west, -0.46875);
}
