/*
 * Runs the whole generation: loads the shoreline levels, settles the longitude frame, clips the
 * levels to the requested rectangle and walks its cells, adding each cell's blocks to the two
 * outputs. Progress and warnings go to stderr. An exception on the way leaves the function before
 * outputs.commit.
 */
#include "generator_run.h"

#include "cell_walk.h"
#include "output_files.h"

#include "box_file.h"
#include "failure.h"
#include "coverage.h"
#include "level_set.h"

#include <cstdio>

void generate_sources(const CellRectangle& cells, const GeneratorOptions& options)
{
    int total = (cells.east - cells.west + 1) * (cells.south - cells.north + 1);

    std::fprintf(stderr, "* Loading dataset\n");
    LevelSet loaded = load_levels("", options.jobs);
    loaded.print_statistics();
    std::fprintf(stderr, "\n");
    std::optional<BBox> extracted = read_box_file();
    LongitudeFrame frame = frame_of(extracted, loaded);
    std::fputs(frame_warnings(loaded, frame, "").c_str(), stderr);
    std::fputs(coverage_warnings(cells, frame, extracted, loaded).c_str(), stderr);

    BBox global_box = cells_extent(cells, frame);

    OutputFiles outputs(options, cells, global_box);

    std::fprintf(stderr, "* Global clipping\n");
    LevelSet rectangle_levels = loaded.clip(global_box);
    // Lets go of the full dataset before the walk. The frame and the warnings are worked out from
    // it, so they have to come earlier.
    loaded = LevelSet();
    rectangle_levels.print_statistics();
    std::fprintf(stderr, "\n");

    int counter = 1;
    // The callback runs on this thread in walk order, so counter needs no lock and the numbers
    // rise by one.
    walk_cells(cells, frame, extracted, rectangle_levels, options, [&](int u, int v, CellResult& cell) {
        std::fprintf(stderr, "%d/%d: Cell[%d:%d] ", counter++, total, u, v);
        if (cell.error)
            std::rethrow_exception(cell.error);
        if (!cell.output) {
            std::fprintf(stderr, "no data\n");
            return;
        }
        BBox box = cell_box(u, v, frame);
        try {
            outputs.lwm().add_cell(u, v, box, std::move(cell.output->lwm));
            outputs.vtp().add_cell(u, v, box, std::move(cell.output->vtp));
        } catch (const Failure&) {
            // A full disk's message on a line of its own, not after the cell's number.
            std::fprintf(stderr, "\n");
            throw;
        }
        std::fprintf(stderr, "\n");
        outputs.cell_done(u, v);
    });
    outputs.commit();
}
