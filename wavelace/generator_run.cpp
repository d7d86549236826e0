#include "generator_run.h"

#include "cell_grid.h"
#include "level_set.h"
#include "output_file.h"
#include "output_files.h"

#include <cstdio>

void run(const CellRectangle& cells, const GeneratorOptions& options)
{
    int columns = cells.east - cells.west + 1;
    int rows = cells.south - cells.north + 1;
    int total = columns * rows;

    std::fprintf(stderr, "* Loading dataset\n");
    LevelSet loaded;
    loaded.load();
    loaded.print_statistics();
    std::fprintf(stderr, "\n");

    BBox global_box;
    for (int v = cells.north; v <= cells.south; ++v)
        for (int u = cells.west; u <= cells.east; ++u)
            global_box.expand(cell_box(u, v));

    OutputFile script("compile.bat", "w", "Can't open file: %s\n");

    std::fprintf(stderr, "* Global clipping\n");
    std::unique_ptr<LevelSet> global_levels = loaded.clip(global_box);
    global_levels->print_statistics();
    std::fprintf(stderr, "\n");

    OutputFiles outputs(options, cells, global_box, script);

    // Cells are made one at a time and released after their output steps, so the
    // memory needed does not grow with the rectangle.
    int counter = 1;
    for (int v = cells.north; v <= cells.south; ++v) {
        BBox row_box = cell_box(cells.west, v);
        row_box.expand(cell_box(cells.east, v));
        std::unique_ptr<LevelSet> row_levels = global_levels->clip(row_box);
        for (int u = cells.west; u <= cells.east; ++u, ++counter) {
            std::fprintf(stderr, "%d/%d: Cell[%d:%d] ", counter, total, u, v);
            auto cell = std::make_unique<Cell>();
            cell->init(u, v);
            if (!cell->classify(*row_levels)) {
                std::fprintf(stderr, "no data\n");
                continue;
            }
            cell->plan_mask(outputs.lwm(), options.landwidth);
            cell->release_subcell_levels();
            cell->extract_coastline(outputs.vtp(), options.texture_width);
            std::fprintf(stderr, "\n");
            outputs.cell_done(u, v);
        }
    }
    outputs.finish();
    script.close();
}
