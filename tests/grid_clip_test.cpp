/*
 * Holds the clip of a whole grid in one pass against clipping each of its boxes alone, with the
 * latter as the reference. Shapes made by hand put vertices, edges and holes on the lines and
 * corners of a small grid, and real coastal cells then add shapes nobody picked. Both go through
 * expect_as_clip_into, which compares rings for the boxes a level runs through and a covered bit
 * for the others. Box numbers run down the columns while the bits run along the rows, so the
 * comparison has to convert between them.
 */
#include "grid_clip.h"

#include "extractor.h"
#include "fixtures.h"
#include "grid.h"

#include <cmath>
#include <string>

namespace {

// The lines between boxes, one more than there are boxes each way: xs rising from the west, ys
// falling from the north.
struct Grid {
    std::vector<double> xs, ys;
};

// Four by four boxes of one degree over 0..4, rows from the north.
Grid unit_grid()
{
    return {{0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}};
}

// Takes the lines from the subcells on the diagonal, as subcell (k, k) bounds both column k and
// row k. The lines are subcell_box's own values and not computed anew. An inner line is set twice,
// the later time from the next subcell's west or north edge.
Grid subcell_grid(const BBox& cell)
{
    Grid grid{std::vector<double>(SUBCELLS + 1), std::vector<double>(SUBCELLS + 1)};
    for (int k = 0; k < SUBCELLS; ++k) {
        BBox box = subcell_box(cell, k, k);
        grid.xs[k] = box.west;
        grid.xs[k + 1] = box.east;
        grid.ys[k] = box.north;
        grid.ys[k + 1] = box.south;
    }
    return grid;
}

// Every box of the grid gets from the one pass exactly what clip_into gives
// it on its own: the same rings in the same order, point for point.
// Returns how many boxes some level runs through.
int expect_as_clip_into(const LevelSet& levels, const Grid& grid, const ClipShortcuts& shortcuts = {})
{
    GridClip clip;
    clip.clip(levels, grid.xs, grid.ys, shortcuts);
    int columns = static_cast<int>(grid.xs.size()) - 1, rows = static_cast<int>(grid.ys.size()) - 1;
    std::vector<int> met(static_cast<std::size_t>(columns * rows), 0);
    // The pass lists the boxes some level runs through; flags by box number make the lookup below
    // direct.
    for (int b : clip.met())
        met[static_cast<std::size_t>(b)] = 1;
    // Reused from box to box, so clip_into has to replace whatever the box before left in it.
    LevelSet alone;
    for (int b = 0; b < columns * rows; ++b) {
        // Box b is in column b / rows and row b % rows, and its edges must equal the grid's lines
        // exactly.
        BBox box = clip.box(b);
        EXPECT_TRUE(box.west == grid.xs[b / rows] && box.east == grid.xs[b / rows + 1] &&
                    box.south == grid.ys[b % rows + 1] && box.north == grid.ys[b % rows]);
        levels.clip_into(box, alone, shortcuts);
        // In the four by four grid, box 6 is column 1, row 2, so its bit is 2 * 4 + 1 = 9. The
        // bits sit in words of 64, the lowest first.
        int bit = b % rows * columns + b / rows;
        auto has = [&](const GridClip::BoxBits& bits) { return static_cast<int>(bits[bit / 64] >> (bit % 64) & 1); };
        EXPECT_EQ(has(clip.met_bits()), met[b]) << "box " << b;
        for (int k = 1; k <= LEVELS; ++k) {
            SCOPED_TRACE("box " + std::to_string(b) + " level " + std::to_string(k));
            const Rings& want = alone.level(k);
            // A box that no level runs through is wholly inside or wholly outside at each level.
            // Its own clip then gives one ring equal to the box, or none, and the covered bit has
            // to say which.
            if (!met[b]) {
                bool covers = has(clip.covered(k));
                EXPECT_EQ(want.size(), covers ? 1u : 0u);
                EXPECT_TRUE(!covers || equals_box(want, box));
                continue;
            }
            const Rings& got = clip.rings(b, k);
            EXPECT_EQ(got.size(), want.size());
            // The size check above does not stop the test, so the loop keeps to the shorter list
            // to stay in range after a mismatch.
            for (std::size_t r = 0; r < std::min(got.size(), want.size()); ++r) {
                EXPECT_EQ(got[r].hole, want[r].hole);
                EXPECT_THAT(got[r].points, testing::Pointwise(SamePoint(), want[r].points));
            }
        }
    }
    return static_cast<int>(clip.met().size());
}

Points reversed(Points points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

// A level set from level 1's groups as given: outer rings counter-clockwise,
// each followed by its holes clockwise, not normalised, so that a case keeps
// the vertices it is about.
LevelSet land(const std::vector<std::vector<Points>>& groups)
{
    Rings rings;
    for (const std::vector<Points>& group : groups)
        for (std::size_t k = 0; k < group.size(); ++k)
            rings.push_back({k == 0 ? group[k] : reversed(group[k]), k != 0});
    LevelSet levels;
    levels.set_level(1, rings);
    return levels;
}

// The lake is an outer ring of level 2, not a hole in level 1, so the land beneath it stays whole.
LevelSet with_lake(LevelSet levels, const Points& lake)
{
    levels.set_level(2, {{lake, false}});
    return levels;
}

} // namespace

TEST(GridClip, GivesEveryBoxWhatClipIntoGives)
{
    struct Case {
        const char* name;
        LevelSet levels;
    };
    // The comb crosses y = 1 four times between x = 2 and x = 3, at 2.8, 2.6, 2.4 and 2.2, so
    // several ways in and out must be joined in the right order along one side. The spike climbs
    // the line x = 2 and comes back at most 0.001 west of it, leaving slivers on one side only.
    // The hole from 0.5 to 2.5 holds the box 1..2 by 1..2 entirely, which must come out bare
    // although the outer ring goes around it.
    const Case cases[] = {
        {"a diamond across the lines", land({{{{2, 0.5}, {3.5, 2}, {2, 3.5}, {0.5, 2}}}})},
        {"a square on the lines, its corners on the grid's", land({{box_points(1, 3, 1, 3)}})},
        {"a ring through a corner of the grid", land({{{{0.5, 0.5}, {2, 2}, {0.5, 2.5}}}})},
        {"an edge along a line", land({{{{0.5, 1}, {3.5, 1}, {3.5, 2.5}, {0.5, 2.5}}}})},
        {"vertices on the lines", land({{{{1, 0.5}, {3.5, 1}, {3, 3.5}, {1, 3}, {0.5, 2}}}})},
        {"a spike along a line", land({{{{0.5, 0.5}, {3.5, 0.5}, {2, 1.5}, {2, 3.8}, {1.999, 1.5}}}})},
        {"a comb leaving and entering a box through one side",
         land({{{{0.2, 0.2}, {3.8, 0.2}, {3.8, 1.5}, {2.8, 1.5}, {2.8, 0.5}, {2.6, 0.5}, {2.6, 1.5}, {2.4, 1.5},
                 {2.4, 0.5}, {2.2, 0.5}, {2.2, 1.5}, {0.2, 1.5}}}})},
        {"a hole inside one box", land({{box_points(0.2, 3.8, 0.2, 3.8), box_points(1.2, 1.8, 1.2, 1.8)}})},
        {"a hole around a box", land({{box_points(0.2, 3.8, 0.2, 3.8), box_points(0.5, 2.5, 0.5, 2.5)}})},
        {"a hole along a line, around boxes", land({{box_points(0.2, 3.8, 0.2, 3.8), box_points(1, 3.5, 0.5, 3.5)}})},
        {"a hole across lines, an island in it",
         land({{box_points(0.2, 3.8, 0.2, 3.8), box_points(0.5, 3.5, 0.5, 3.5)}, {box_points(1.5, 2.5, 1.5, 2.5)}})},
        {"a hole touching its outer ring", land({{box_points(0.5, 3.5, 0.5, 3.5), box_points(1.5, 3.5, 1.5, 2.5)}})},
        {"two rings meeting at a vertex on a line",
         land({{{{0.5, 0.5}, {2, 1.5}, {0.5, 2.5}}}, {{{2, 1.5}, {3.5, 0.5}, {3.5, 2.5}}}})},
        {"a ring through a point twice", land({{{{0.5, 0.5}, {2.5, 1.5}, {3.5, 0.5}, {3.5, 3.5}, {2.5, 1.5},
                                                {0.5, 3.5}}}})},
        {"islands in one box, before and after a coast",
         land({{box_points(1.1, 1.2, 1.1, 1.2)}, {{{0, 0}, {4, 0}, {4, 1.5}, {0, 2.5}}}, {box_points(1.5, 1.6, 2.7, 2.8)}})},
        {"a rectangle over part of the grid", land({{box_points(0.5, 4, 0, 4)}})},
        {"a ring inside one box", land({{{{1.2, 1.2}, {1.8, 1.3}, {1.5, 1.9}}}})},
        {"overlapping outer rings", land({{box_points(0.5, 2.5, 0.5, 2.5)}, {box_points(1.5, 3.5, 1.5, 3.5)}})},
        {"outer rings over each other", land({{box_points(0.2, 2.8, 0.2, 2.8)}, {box_points(0.2, 3.8, 0.2, 3.8)}})},
        {"a lake in a rectangle", with_lake(land({{box_points(0.5, 4, 0, 4)}}), box_points(3.2, 3.4, 1.2, 1.4))},
        {"every level", make_levels({{box_points(0.2, 3.8, 0.2, 3.8)},
                                     {box_points(0.7, 3.3, 0.7, 3.3)},
                                     {box_points(1.2, 2.8, 1.2, 2.8)},
                                     {{{2, 1.5}, {2.5, 2}, {2, 2.5}, {1.5, 2}}}})},
    };
    // Each case runs again with own_clip off. Both sides of the comparison get the same setting,
    // so the two ways must each agree with their own reference.
    ClipShortcuts without_own_clip;
    without_own_clip.own_clip = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_as_clip_into(c.levels, unit_grid());
        expect_as_clip_into(c.levels, unit_grid(), without_own_clip);
    }
}

// Real shoreline: every coastal cell of the bundled samples' extractions,
// each of its thousand subcells against its own clip from the cell.
TEST(GridClip, GivesEverySubcellOfRealCellsWhatClipIntoGives)
{
    const SampleBox samples[] = {
        {"tokyo.b", BBox(139, 141, 34.5, 36.5)},
        {"world_i.b", BBox(22, 26, 36, 40)},
    };
    for (const SampleBox& sample : samples) {
        SCOPED_TRACE(sample.file);
        ScopedWorkDir dir;
        // The working directory has already changed, so SAMPLE_DIR must be an absolute path.
        // Capturing the output keeps the extraction's printing out of the test log.
        printed_by([&] { extract_levels(std::string(SAMPLE_DIR) + "/" + sample.file, sample.box, ExtractorOptions()); });
        LevelSet levels = load_levels();
        // The - 1 leaves out the cells that hold the east and south edges. For tokyo.b, 139 and
        // 141 fall in columns 680 and 684, so 680 to 683 are walked.
        CellRectangle cells{longitude_to_column(sample.box.west), latitude_to_row(sample.box.north),
                            longitude_to_column(sample.box.east) - 1, latitude_to_row(sample.box.south) - 1};
        int coastal = 0, met = 0;
        for (int v = cells.north; v <= cells.south; ++v)
            for (int u = cells.west; u <= cells.east; ++u) {
                BBox box = cell_box(u, v, LongitudeFrame::From0To360);
                LevelSet cell = levels.clip(box);
                // A uniform cell has no shoreline in it to compare.
                if (cell.is_uniform(box))
                    continue;
                ++coastal;
                met += expect_as_clip_into(cell, subcell_grid(box));
            }
        // Without these bounds the test would pass on a sample that yielded no coast at all. The
        // second asks for more than ten subcells with shoreline per coastal cell on average.
        EXPECT_GT(coastal, 10);
        EXPECT_GT(met, 10 * coastal);
    }
}
