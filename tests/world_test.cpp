// Both programs' cores on the whole world at intermediate resolution, for
// regions whose shorelines are known to be hard.

#include "extractor.h"
#include "fixtures.h"
#include "shore_truth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

const std::string WORLD = std::string(SAMPLE_DIR) + "/world_i.b";

// Runs the extractor for the box in the working directory and loads what it wrote.
LevelSet extract_world(double west, double east, double south, double north)
{
    ExtractorOptions options;
    Printed printed = printed_by([&] { extract_levels(WORLD, request_box(west, east, south, north), options); });
    EXPECT_EQ(printed.err.find("Warning"), std::string::npos);
    return load_levels();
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
        EXPECT_GT(polylines, 5);
    }
}

TEST(World, ABoxWhollyInlandKeepsItsLand)
{
    ScopedWorkDir dir;
    auto levels = extract_world(27.5, 29.5, 61.2, 62.4);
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
