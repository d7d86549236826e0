// The mask and the coastline of a cell must show the land and water of the
// level files: the mask painted as the simulator paints it may differ from the
// levels' even-odd areas only along shorelines, and every coastline segment has
// land on its left.

#include "clip.h"
#include "normalize.h"
#include "fixtures.h"
#include "grid.h"
#include "shore_truth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Shapes placed by fractions of cell (682, 154): x from its west edge, y from its south edge.
const BBox CELL = cell_box(682, 154);

Point at(double fx, double fy)
{
    return {CELL.west + fx * (CELL.east - CELL.west), CELL.south + fy * (CELL.north - CELL.south)};
}

Points circle(double fx, double fy, double radius, int points = 48)
{
    Points ring;
    for (int k = 0; k < points; ++k) {
        double angle = 2 * M_PI * k / points;
        ring.push_back(at(fx + radius * std::cos(angle), fy + radius * std::sin(angle)));
    }
    return ring;
}

Points rectangle(double fx0, double fx1, double fy0, double fy1)
{
    Point a = at(fx0, fy0), b = at(fx1, fy1);
    return box_points(a.x, b.x, a.y, b.y);
}

const Points AROUND = rectangle(-3, 3, -3, 3);

// Land west of a wavy line that runs north-south along the east edge of the cell.
Points wavy_coast()
{
    Points ring{at(-3, -3)};
    for (int k = 0; k <= 60; ++k) {
        double fy = -3 + 6.0 * k / 60;
        ring.push_back(at(1 + 0.4 * std::sin(fy * 5), fy));
    }
    ring.push_back(at(-3, 3));
    return ring;
}

struct Scenario {
    const char* name;
    Levels levels;
    std::vector<std::pair<int, int>> cells;
};

} // namespace

TEST(ShoreTruth, HandMadeShorelines)
{
    const Scenario scenarios[] = {
        {"island wholly inside the cell", {{circle(0.5, 0.5, 0.2)}}, {{682, 154}}},
        {"land, lake, island in the lake, pond on the island",
         {{AROUND}, {circle(0.5, 0.5, 0.4)}, {circle(0.45, 0.5, 0.25)}, {circle(0.4, 0.55, 0.1)}},
         {{682, 154}}},
        {"coastline across several cells", {{wavy_coast()}}, {{682, 153}, {682, 154}, {683, 154}, {682, 155}}},
        {"water triangle cut off at the north-west corner",
         {{{at(-1, -1), at(2, -1), at(2, 2), at(1.3, 2), at(-1, -0.3)}}},
         {{682, 154}}},
        {"land ring with a ring inside it", {{AROUND, circle(0.5, 0.5, 0.3)}}, {{682, 154}}},
        // Subcell (16, 15) spans 0.5 to 0.53125 of the cell both ways.
        {"a hole inside one subcell", {{AROUND, circle(0.515, 0.515, 0.008, 12)}}, {{682, 154}}},
        {"an island inside one subcell of a lake",
         {{AROUND}, {circle(0.5, 0.5, 0.4), circle(0.515, 0.515, 0.008, 12)}},
         {{682, 154}}},
        {"lake ring with a ring inside it", {{AROUND}, {circle(0.5, 0.5, 0.4), circle(0.5, 0.5, 0.2)}}, {{682, 154}}},
        {"three nested rings in one level", {{AROUND, circle(0.5, 0.5, 0.4), circle(0.5, 0.5, 0.2)}}, {{682, 154}}},
        {"two land rings that overlap", {{circle(0.4, 0.5, 0.25), circle(0.6, 0.5, 0.25)}}, {{682, 154}}},
        {"a hole across a cell border", {{AROUND, circle(1.0, 0.4, 0.23)}}, {{682, 154}, {683, 154}}},
        {"a ring listed before its container", {{circle(0.5, 0.5, 0.3), AROUND}}, {{682, 154}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        auto levels = make_levels(scenario.levels);
        for (auto [u, v] : scenario.cells) {
            SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
            CellCheck check = check_cell(levels, u, v);
            EXPECT_EQ(check.hard_mismatches, 0);
            EXPECT_GT(check.polylines, 0);
            EXPECT_EQ(check.wrong_side_segments, 0);
        }
    }
}

TEST(ShoreTruth, RealCellsOfTokyoBay)
{
    LevelSet levels;
    for (int k = 1; k <= LEVELS; ++k)
        levels.set_level(k, normalize_even_odd(read_level_file(std::string(FIXTURE_DIR) + "/tokyo_bay/" + level_file_name(k))));
    for (auto [u, v] : {std::pair(682, 154), std::pair(682, 155)}) {
        SCOPED_TRACE("cell " + std::to_string(u) + ":" + std::to_string(v));
        CellCheck check = check_cell(levels, u, v);
        EXPECT_EQ(check.hard_mismatches, 0);
        EXPECT_GT(check.polylines, 5);
        EXPECT_EQ(check.wrong_side_segments, 0);
    }
}
